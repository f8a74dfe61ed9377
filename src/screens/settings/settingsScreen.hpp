#pragma once

#include <memory>
#include <vector>

#include "overlay/blind/tabScreen.hpp"
#include "platform/display/group.hpp"

namespace vantoro {

class MenuOverlay;
class SettingsActions;
class SubPage;
struct Ads;
struct Context;

/// The page of the blind's last tab: a row of buttons over the settings, the credits or the
/// information. It always opens on the settings.
class SettingsScreen : public TabScreen {
public:
  SettingsScreen(const Context& context, Ads& ads, MenuOverlay& blind, SettingsActions& actions);
  ~SettingsScreen() override;

  void createScene(const PageArea& area) override;
  void exitScene() override;

  std::vector<Ref<DisplayObject>> getButtons() const override;
  std::optional<int> getCurrentIndex() const override;
  void scrollInDirection(ScrollDirection direction, int index,
                         std::function<void(bool hasMoved)> onDone) override;
  std::vector<Ref<DisplayObject>> getSubTabButtons() const override;
  /// The place of its button, so the information is page 2 in the edition without credits.
  std::optional<int> getCurrentPage() const override;

private:
  struct SubTab {
    const char* phrase;
    std::unique_ptr<SubPage> page;
    Ref<Group> button;
    Ref<Rect> plate;
  };

  void addButtons(const Bounds& row);
  void select(std::size_t index);
  /// Null while the page is not built.
  SubPage* currentPage() const;

  const Context& context_;
  Ads& ads_;
  MenuOverlay& blind_;
  SettingsActions& actions_;
  Owned<Group> group_;
  std::vector<SubTab> tabs_;
  std::size_t current_ = 0;
};

}  // namespace vantoro
