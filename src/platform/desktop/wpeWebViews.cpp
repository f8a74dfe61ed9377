#include <wayland-server-core.h>
#include <wayland-server-protocol.h>
#include <wpe/fdo.h>

#include "platform/alerts/alerts.hpp"
#include "platform/desktop/desktopWebViews.hpp"
#include "platform/desktop/pageKeys.hpp"
#include "platform/desktop/pagePolicy.hpp"
#include "platform/desktop/pageRules.hpp"
#include "platform/desktop/wpeEngine.hpp"
#include "platform/desktop/wpePageFilter.hpp"
#include "platform/display/nativeView.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"
#include "platform/files/descriptor.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"

namespace vantoro {
namespace {

/// A page is laid out as on a phone of the game's shape: a CSS pixel is this many content units.
constexpr double unitsPerCssPixel = 4;
constexpr WebKitColor plainBacking{1, 1, 1, 1};
constexpr WebKitColor noBacking{0, 0, 0, 0};
constexpr std::uint32_t pressedButtons = wpe_input_pointer_modifier_button1;
/// The view's pointer takes the place of the first finger that lands on it.
constexpr std::uint32_t leftButton = 1;

std::uint32_t eventTime() {
  return SDL_GetTicks();
}

class WpeWebView;

/// Which view has the keyboard: the last one clicked, until a click elsewhere.
class KeyboardOwner {
public:
  WpeWebView* view() const { return view_; }
  void give(WpeWebView* view) { view_ = view; }
  void takeFrom(const WpeWebView* view) {
    if (view_ == view) view_ = nullptr;
  }

private:
  WpeWebView* view_ = nullptr;
};

class WpeWebView final : public WebView {
public:
  WpeWebView(Platform& platform, std::shared_ptr<WpeEngine> engine,
             std::shared_ptr<KeyboardOwner> keyboard, const Bounds& bounds, bool hasBackground)
      : platform_(platform),
        engine_(std::move(engine)),
        keyboard_(std::move(keyboard)),
        page_(std::make_shared<Texture>(Texture::Streamed(), Pixels::transparent(1, 1))),
        scope_(platform.scheduler) {
    static constexpr wpe_view_backend_exportable_fdo_client client{
        .export_buffer_resource = nullptr,
        .export_dmabuf_resource = nullptr,
        .export_shm_buffer = &WpeWebView::receiveFrame,
        ._wpe_reserved0 = nullptr,
        ._wpe_reserved1 = nullptr};
    const Vec2 size = cssSize(bounds);
    exportable_ = wpe_view_backend_exportable_fdo_create(&client, this, size.x, size.y);
    WebKitWebViewBackend* backend = webkit_web_view_backend_new(
        wpe_view_backend_exportable_fdo_get_view_backend(exportable_),
        [](gpointer exportable) {
          wpe_view_backend_exportable_fdo_destroy(
              static_cast<wpe_view_backend_exportable_fdo*>(exportable));
        },
        exportable_);
    const auto settings = engine_->makeSettings();
    // The engine starts its processes for the view and for its first page, and opens descriptors
    // of its own on the way.
    keepDescriptorsFromChildren();
    // Views open at one time share one web process: a second page costs no second process. Each
    // keeps its own content rules and settings.
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend, "web-context",
                                         engine_->context(), "settings", settings.get(),
                                         "user-content-manager", content_.get(), "related-view",
                                         engine_->openView(), nullptr));
    engine_->opened(view_);
    filter_ = std::make_unique<WpePageFilter>(*engine_, content_.get());
    WebKitColor backing = hasBackground ? plainBacking : noBacking;
    webkit_web_view_set_background_color(view_, &backing);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&WpeWebView::decidePolicy), this);
    g_signal_connect(view_, "create", G_CALLBACK(&WpeWebView::openWindow), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(&WpeWebView::loadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(&WpeWebView::loadFailed), this);
    g_signal_connect(view_, "load-failed-with-tls-errors", G_CALLBACK(&WpeWebView::tlsFailed),
                     this);

    surface_ = platform.stage.nativeLayer().add<NativeView>(
        {.texture = page_, .size = bounds.size(), .anchor = {0, 0}});
    surface_->onTouch([this](const TouchEvent& event) { return touch(event); });
    surface_->onWheel = [this](double notches, Vec2 point) { turnWheel(notches, point); };
    setBounds(bounds);
    // Focused for good: the engine tells the page of a change only later, too late for the
    // click that should put the caret in a field. Which keys reach the page is decided here.
    wpe_view_backend_add_activity_state(this->backend(), wpe_view_activity_state_visible |
                                                             wpe_view_activity_state_in_window |
                                                             wpe_view_activity_state_focused);
    scope_.everyFrame([this](const FrameEvent&) { followFrame(); });
  }

  ~WpeWebView() override {
    keyboard_->takeFrom(this);
    g_signal_handlers_disconnect_by_data(view_, this);
    filter_.reset();
    webkit_web_view_stop_loading(view_);
    engine_->closed(view_);
    // Takes the view's back end, and so its frames, with it.
    g_object_unref(view_);
    surface_->remove();
  }

  WpeWebView(const WpeWebView&) = delete;
  WpeWebView& operator=(const WpeWebView&) = delete;

  void request(const std::string& url) override {
    if (!PagePolicy::isWebAddress(url)) return reportLater({WebViewEvent::Type::failed, url});
    load(url);
  }

  void requestFile(const std::string& name, Directory directory) override {
    const Files& files = platform_.files;
    if (!files.exists(name, directory)) {
      return reportLater({WebViewEvent::Type::failed, name});
    }
    GObjectHandle<GFile> file(g_file_new_for_path(files.path(name, directory).c_str()));
    const CHandle<char, g_free> url(g_file_get_uri(file.get()));
    load(url.get());
  }

  void stop() override { webkit_web_view_stop_loading(view_); }

  void setBounds(const Bounds& bounds) override {
    bounds_ = bounds;
    surface_->setPosition({bounds.xMin, bounds.yMin});
    surface_->setSize(bounds.size());
    const Vec2 size = cssSize(bounds);
    wpe_view_backend_dispatch_set_size(backend(), static_cast<std::uint32_t>(size.x),
                                       static_cast<std::uint32_t>(size.y));
  }

  void setVisible(bool isVisible) override {
    surface_->isVisible = isVisible;
    if (isVisible) {
      wpe_view_backend_add_activity_state(backend(), wpe_view_activity_state_visible);
    } else {
      wpe_view_backend_remove_activity_state(backend(), wpe_view_activity_state_visible);
      keyboard_->takeFrom(this);
    }
  }

  bool isVisible() const override { return surface_->isVisible; }

  void sendKey(std::uint32_t keySymbol, bool isDown, std::uint32_t modifiers) {
    wpe_input_keyboard_event event{eventTime(), keySymbol, 0, isDown, modifiers};
    wpe_view_backend_dispatch_keyboard_event(backend(), &event);
  }

private:
  wpe_view_backend* backend() const {
    return wpe_view_backend_exportable_fdo_get_view_backend(exportable_);
  }

  static Vec2 cssSize(const Bounds& bounds) {
    const auto side = [](double units) {
      return std::max(1.0, std::round(units / unitsPerCssPixel));
    };
    return {side(bounds.width()), side(bounds.height())};
  }

  void load(const std::string& url) {
    policy_.expect(url);
    keepDescriptorsFromChildren();
    webkit_web_view_load_uri(view_, url.c_str());
  }

  /// An event from a call of the game reaches it after that call, as every other does.
  void reportLater(WebViewEvent event) {
    scope_.after(0ms, [this, event = std::move(event)] { urlRequested.emit(event); });
  }

  /// Once a game frame: the engine may draw the next frame, and the page follows the screen.
  void followFrame() {
    const double scale = unitsPerCssPixel / platform_.stage.metrics().contentScale;
    if (scale != scale_) {
      scale_ = scale;
      wpe_view_backend_dispatch_set_device_scale_factor(backend(), static_cast<float>(scale));
    }
    if (std::exchange(hasNewFrame_, false)) {
      wpe_view_backend_exportable_fdo_dispatch_frame_complete(exportable_);
    }
  }

  static void receiveFrame(void* data, wpe_fdo_shm_exported_buffer* buffer) {
    auto& self = *static_cast<WpeWebView*>(data);
    wl_shm_buffer* shared = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
    const std::uint32_t format = wl_shm_buffer_get_format(shared);
    if (format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XRGB8888) {
      wl_shm_buffer_begin_access(shared);
      self.page_->update(
          Pixels::fromBgra(static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shared)),
                           wl_shm_buffer_get_width(shared), wl_shm_buffer_get_height(shared),
                           wl_shm_buffer_get_stride(shared), format == WL_SHM_FORMAT_ARGB8888));
      wl_shm_buffer_end_access(shared);
    }
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(self.exportable_, buffer);
    self.hasNewFrame_ = true;
  }

  /// The engine takes a point in the pixels of its frames.
  Vec2 pagePoint(Vec2 point) const {
    return (point - Vec2(bounds_.xMin, bounds_.yMin)) * (scale_ / unitsPerCssPixel);
  }

  bool touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      if (finger_) return true;  // The page hears one finger, as a mouse.
      finger_ = event.id;
      platform_.stage.setFocus(*surface_, event.id);
      keyboard_->give(this);
    }
    if (finger_ != event.id) return true;
    const Vec2 point = pagePoint(event.position);
    const bool isHeld = event.phase == TouchPhase::began || event.phase == TouchPhase::moved;
    wpe_input_pointer_event motion{wpe_input_pointer_event_type_motion,
                                   eventTime(),
                                   static_cast<int>(point.x),
                                   static_cast<int>(point.y),
                                   0,
                                   0,
                                   event.phase == TouchPhase::moved ? pressedButtons : 0};
    wpe_view_backend_dispatch_pointer_event(backend(), &motion);
    if (event.phase != TouchPhase::moved) {
      wpe_input_pointer_event button = motion;
      button.type = wpe_input_pointer_event_type_button;
      button.button = leftButton;
      button.state = isHeld ? 1 : 0;
      button.modifiers = isHeld ? pressedButtons : 0;
      wpe_view_backend_dispatch_pointer_event(backend(), &button);
    }
    if (!isHeld) finger_.reset();
    return true;
  }

  void turnWheel(double notches, Vec2 at) {
    /// As far as a notch of a mouse wheel scrolls a desktop browser's page.
    constexpr double cssPixelsPerNotch = 53;
    const Vec2 point = pagePoint(at);
    wpe_input_axis_2d_event event{};
    event.base = {static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                         wpe_input_axis_event_type_motion_smooth),
                  eventTime(),
                  static_cast<int>(point.x),
                  static_cast<int>(point.y),
                  0,
                  0,
                  0};
    event.y_axis = notches * cssPixelsPerNotch;
    wpe_view_backend_dispatch_axis_event(backend(), &event.base);
  }

  static gboolean decidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                               WebKitPolicyDecisionType type, gpointer data) {
    auto& self = *static_cast<WpeWebView*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
      // What the engine cannot show would be a download; there are none.
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
      }
      return FALSE;
    }
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string url =
        webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const WebKitNavigationType how = webkit_navigation_action_get_navigation_type(action);
    const NavigationKind kind =
        type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? NavigationKind::newWindow
        : how == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED || how == WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED
            ? NavigationKind::link
            : NavigationKind::script;
    const bool isRedirect = webkit_navigation_action_is_redirect(action);
    // The owner may close the view from its answer; the decision is made all the same, and a
    // view that has gone lets nothing through.
    g_object_ref(decision);
    const std::weak_ptr<const bool> isOpen = self.isOpen_;
    const NavigationDecision answer = self.policy_.decide(
        url, isRedirect ? NavigationKind::script : kind, isRedirect, self.decideNavigation);
    if (answer == NavigationDecision::allow && !isOpen.expired()) {
      // It goes once the new page may load its own parts, and nothing from elsewhere.
      const char* shown = webkit_web_view_get_uri(view);
      self.filter_->allowWhenReady(decision, pageOrigin(url),
                                   shown ? pageOrigin(shown) : std::nullopt);
    } else {
      webkit_policy_decision_ignore(decision);
    }
    g_object_unref(decision);
    return TRUE;
  }

  /// A script's window.open, which reaches no navigation policy.
  static WebKitWebView* openWindow(WebKitWebView* /*view*/, WebKitNavigationAction* action,
                                   gpointer data) {
    auto& self = *static_cast<WpeWebView*>(data);
    const std::string url =
        webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    self.policy_.decide(url, NavigationKind::newWindow, false, self.decideNavigation);
    return nullptr;
  }

  static void loadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    auto& self = *static_cast<WpeWebView*>(data);
    if (std::exchange(self.hasFailed_, false)) return;
    const char* url = webkit_web_view_get_uri(view);
    self.urlRequested.emit({WebViewEvent::Type::loaded, url ? url : ""});
  }

  static gboolean loadFailed(WebKitWebView* /*view*/, WebKitLoadEvent /*event*/, gchar* url,
                             GError* error, gpointer data) {
    auto& self = *static_cast<WpeWebView*>(data);
    self.hasFailed_ = true;
    // A load that was refused, or that a newer one replaced, is no failure of the page.
    const bool isRefusal =
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR,
                        WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    if (!isRefusal) self.urlRequested.emit({WebViewEvent::Type::failed, url ? url : ""});
    return TRUE;  // No error page of the engine's.
  }

  static gboolean tlsFailed(WebKitWebView* /*view*/, gchar* url, GTlsCertificate* /*certificate*/,
                            GTlsCertificateFlags /*errors*/, gpointer data) {
    auto& self = *static_cast<WpeWebView*>(data);
    self.hasFailed_ = true;
    self.urlRequested.emit({WebViewEvent::Type::failed, url ? url : ""});
    return TRUE;
  }

  Platform& platform_;
  std::shared_ptr<WpeEngine> engine_;
  std::shared_ptr<KeyboardOwner> keyboard_;
  std::shared_ptr<Texture> page_;
  wpe_view_backend_exportable_fdo* exportable_ = nullptr;
  GObjectHandle<WebKitUserContentManager> content_{webkit_user_content_manager_new()};
  WebKitWebView* view_ = nullptr;
  std::unique_ptr<WpePageFilter> filter_;
  /// Expires with the view, which an owner may close while it answers.
  std::shared_ptr<const bool> isOpen_ = std::make_shared<const bool>(true);
  Owned<NativeView> surface_;
  PagePolicy policy_;
  Bounds bounds_;
  double scale_ = 0;
  bool hasNewFrame_ = false;
  bool hasFailed_ = false;
  std::optional<TouchId> finger_;
  Scope scope_;
};

class WpeWebViews final : public DesktopWebViews {
public:
  explicit WpeWebViews(Platform& platform) : platform_(platform) {}

  bool isAvailable() const override { return WpeEngine::canStart(); }

  std::unique_ptr<WebView> open(const Bounds& bounds, bool hasBackground) override {
    if (!isAvailable()) return nullptr;
    std::shared_ptr<WpeEngine> engine = engine_.lock();
    if (!engine) {
      engine = std::make_shared<WpeEngine>(platform_.scheduler);
      engine_ = engine;
    }
    return std::make_unique<WpeWebView>(platform_, std::move(engine), keyboard_, bounds,
                                        hasBackground);
  }

  bool takeKey(const SDL_Event& event) override {
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
      // The press itself gives the keyboard back to the view if it lands on it.
      keyboard_->give(nullptr);
      return false;
    }
    WpeWebView* view = keyboard_->view();
    if (!view || platform_.alerts.current()) return false;
    return sendToPage(event, [view](std::uint32_t symbol, bool isDown, std::uint32_t modifiers) {
      view->sendKey(symbol, isDown, modifiers);
    });
  }

  bool isTyping() const override { return keyboard_->view() != nullptr; }

private:
  Platform& platform_;
  std::weak_ptr<WpeEngine> engine_;
  std::shared_ptr<KeyboardOwner> keyboard_ = std::make_shared<KeyboardOwner>();
};

}  // namespace

std::shared_ptr<DesktopWebViews> makeDesktopWebViews(Platform& platform) {
  WpeEngine::canStart();  // Before the game's threads read the environment.
  return std::make_shared<WpeWebViews>(platform);
}

}  // namespace vantoro
