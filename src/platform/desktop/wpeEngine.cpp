#include "platform/desktop/wpeEngine.hpp"

#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include <filesystem>
#include <system_error>

#include "platform/files/descriptor.hpp"

namespace vantoro {
namespace {

/// Named, so that the engine does not go looking for whichever back end is installed.
constexpr const char* backendLibrary = "libWPEBackend-fdo-1.0.so.1";

/// Enough for a burst of the engine's messages; the rest wait for the next frame.
constexpr int mostEventsAFrame = 64;

std::string makeFilterFolder() {
  GError* error = nullptr;
  const CHandle<char, g_free> folder(g_dir_make_tmp("vantoro-page-rules-XXXXXX", &error));
  if (error) g_error_free(error);
  return folder ? folder.get() : "";
}

/// The engine's classes open descriptors of their own as they are first used, and its network
/// process may start as soon as its first object is made: they are marked in between.
WebKitWebsiteDataManager* makeDataManager() {
  g_type_class_unref(g_type_class_ref(WEBKIT_TYPE_WEB_CONTEXT));
  g_type_class_unref(g_type_class_ref(WEBKIT_TYPE_WEBSITE_DATA_MANAGER));
  keepDescriptorsFromChildren();
  return webkit_website_data_manager_new_ephemeral();
}

}  // namespace

bool WpeEngine::canStart() {
  static const bool isStarted = [] {
    // The engine's processes inherit these: settings in memory and no shader cache, so that they
    // write nothing in the user's folders.
    g_setenv("GSETTINGS_BACKEND", "memory", FALSE);
    g_setenv("MESA_SHADER_CACHE_DISABLE", "true", FALSE);
    g_setenv("NO_AT_BRIDGE", "1", FALSE);  // Nor do they look for a screen reader's bus.
    // Frames come as shared memory: the software renderer's buffers are never exported otherwise.
    return wpe_loader_init(backendLibrary) && wpe_fdo_initialize_shm();
  }();
  return isStarted;
}

WpeEngine::WpeEngine(Scheduler& scheduler)
    : data_(makeDataManager()),
      context_(webkit_web_context_new_with_website_data_manager(data_.get())),
      filterFolder_(makeFilterFolder()),
      filters_(filterFolder_.empty() ? nullptr
                                     : webkit_user_content_filter_store_new(filterFolder_.c_str())),
      scope_(scheduler) {
  // An address whose certificate does not check out fails to load, as the engine's default.
  webkit_website_data_manager_set_tls_errors_policy(data_.get(), WEBKIT_TLS_ERRORS_POLICY_FAIL);
  // One page at a time: no page kept for going back, and no web process kept for later.
  webkit_web_context_set_cache_model(context_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_set_spell_checking_enabled(context_.get(), FALSE);
  scope_.everyFrame([](const FrameEvent&) { runPending(); });
}

WpeEngine::~WpeEngine() {
  context_.reset();
  data_.reset();
  runPending();
  filters_.reset();
  std::error_code ignored;
  if (!filterFolder_.empty()) std::filesystem::remove_all(filterFolder_, ignored);
}

GObjectHandle<WebKitSettings> WpeEngine::makeSettings() const {
  GObjectHandle<WebKitSettings> settings(webkit_settings_new());
  WebKitSettings* page = settings.get();
  webkit_settings_set_allow_file_access_from_file_urls(page, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(page, FALSE);
  webkit_settings_set_allow_top_navigation_to_data_urls(page, FALSE);
  webkit_settings_set_enable_developer_extras(page, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(page, FALSE);
  webkit_settings_set_allow_modal_dialogs(page, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(page, FALSE);
  webkit_settings_set_enable_offline_web_application_cache(page, FALSE);
  webkit_settings_set_enable_html5_database(page, FALSE);
  webkit_settings_set_enable_page_cache(page, FALSE);
  webkit_settings_set_enable_media_stream(page, FALSE);
  webkit_settings_set_enable_webgl(page, FALSE);
  webkit_settings_set_enable_webaudio(page, FALSE);
  // Neither looks up nor pings hosts that the page merely names.
  webkit_settings_set_enable_dns_prefetching(page, FALSE);
  webkit_settings_set_enable_hyperlink_auditing(page, FALSE);
  g_object_set(page, "enable-plugins", FALSE, nullptr);
  return settings;
}

void WpeEngine::runPending() {
  for (int event = 0; event < mostEventsAFrame && g_main_context_iteration(nullptr, FALSE);
       ++event) {
  }
}

}  // namespace vantoro
