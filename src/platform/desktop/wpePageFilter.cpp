#include "platform/desktop/wpePageFilter.hpp"

#include <algorithm>

#include "platform/desktop/pageRules.hpp"

namespace vantoro {
namespace {

/// Deletes rules that no view holds any longer from the store's folder.
void removeCompiled(WebKitUserContentFilterStore* store, const std::string& id) {
  webkit_user_content_filter_store_remove(
      store, id.c_str(), nullptr,
      [](GObject* source, GAsyncResult* result, gpointer) {
        GError* error = nullptr;
        webkit_user_content_filter_store_remove_finish(WEBKIT_USER_CONTENT_FILTER_STORE(source),
                                                       result, &error);
        if (error) g_error_free(error);
      },
      nullptr);
}

}  // namespace

/// One compile of rules; it outlives its filter when that goes first, and then only ends.
struct WpePageFilter::Compiling {
  WpePageFilter* filter;
  std::string id;
  std::vector<std::string> origins;
  GObjectHandle<GCancellable> cancellable{g_cancellable_new()};
};

WpePageFilter::WpePageFilter(WpeEngine& engine, WebKitUserContentManager* content)
    : engine_(engine), content_(content), name_(engine.nextFilterName()) {
  compile({});
}

WpePageFilter::~WpePageFilter() {
  for (Waiting& waiting : waiting_) webkit_policy_decision_ignore(waiting.decision.get());
  if (compiling_) {
    compiling_->filter = nullptr;
    g_cancellable_cancel(compiling_->cancellable.get());
  }
  if (installedId_) {
    webkit_user_content_manager_remove_filter_by_id(content_, installedId_->c_str());
    removeCompiled(engine_.filterStore(), *installedId_);
  }
}

void WpePageFilter::allowWhenReady(WebKitPolicyDecision* decision,
                                   std::optional<std::string> origin,
                                   const std::optional<std::string>& shownOrigin) {
  if (!engine_.filterStore()) {
    webkit_policy_decision_ignore(decision);
    return;
  }
  if (installedId_ && knows(installed_, origin)) {
    webkit_policy_decision_use(decision);
    return;
  }
  waiting_.push_back(
      {GObjectHandle<WebKitPolicyDecision>(WEBKIT_POLICY_DECISION(g_object_ref(decision))),
       std::move(origin)});
  if (compiling_ && knows(compiling_->origins, waiting_.back().origin)) return;
  // Rules for every page that may be on show until the navigations are done.
  std::vector<std::string> origins;
  const auto add = [&](const std::optional<std::string>& one) {
    if (one && std::ranges::find(origins, *one) == origins.end()) origins.push_back(*one);
  };
  add(shownOrigin);
  for (const Waiting& waiting : waiting_) add(waiting.origin);
  compile(std::move(origins));
}

bool WpePageFilter::knows(const std::vector<std::string>& origins,
                          const std::optional<std::string>& origin) const {
  return !origin || std::ranges::find(origins, *origin) != origins.end();
}

void WpePageFilter::compile(std::vector<std::string> origins) {
  if (!engine_.filterStore()) return;
  if (compiling_) {
    compiling_->filter = nullptr;  // A newer list replaces it.
    g_cancellable_cancel(compiling_->cancellable.get());
  }
  auto* compiling =
      new Compiling{this, name_ + "-" + std::to_string(++compiles_), std::move(origins)};
  compiling_ = compiling;
  const std::string rules = pageRules(compiling->origins);
  const CHandle<GBytes, g_bytes_unref> bytes(g_bytes_new(rules.data(), rules.size()));
  webkit_user_content_filter_store_save(engine_.filterStore(), compiling->id.c_str(), bytes.get(),
                                        compiling->cancellable.get(), &WpePageFilter::compiled,
                                        compiling);
}

void WpePageFilter::compiled(GObject* store, GAsyncResult* result, gpointer data) {
  const std::unique_ptr<Compiling> compiling(static_cast<Compiling*>(data));
  GError* error = nullptr;
  WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
      WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
  if (error) g_error_free(error);
  if (!compiling->filter) {
    if (filter) webkit_user_content_filter_unref(filter);
    removeCompiled(WEBKIT_USER_CONTENT_FILTER_STORE(store), compiling->id);
    return;
  }
  WpePageFilter& self = *compiling->filter;
  self.compiling_ = nullptr;
  if (!filter) {
    // Rules that do not compile let nothing through: what waits is refused.
    for (Waiting& waiting : self.waiting_) webkit_policy_decision_ignore(waiting.decision.get());
    self.waiting_.clear();
    return;
  }
  self.install(filter, std::move(compiling->origins));
  webkit_user_content_filter_unref(filter);
  // What the new rules know goes ahead; the rest waits for the compile that a later navigation
  // started.
  std::vector<Waiting> ready;
  std::erase_if(self.waiting_, [&](Waiting& waiting) {
    if (!self.knows(self.installed_, waiting.origin)) return false;
    ready.push_back(std::move(waiting));
    return true;
  });
  for (Waiting& waiting : ready) webkit_policy_decision_use(waiting.decision.get());
}

void WpePageFilter::install(WebKitUserContentFilter* filter, std::vector<std::string> origins) {
  // The new rules come in before the old go, so that for a moment both hold, never neither.
  webkit_user_content_manager_add_filter(content_, filter);
  if (installedId_) {
    webkit_user_content_manager_remove_filter_by_id(content_, installedId_->c_str());
    removeCompiled(engine_.filterStore(), *installedId_);
  }
  installedId_ = webkit_user_content_filter_get_identifier(filter);
  installed_ = std::move(origins);
}

}  // namespace vantoro
