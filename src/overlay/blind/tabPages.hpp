#pragma once

#include <map>
#include <optional>
#include <utility>

#include "overlay/base/menuTabs.hpp"
#include "overlay/blind/tabScreen.hpp"

namespace vantoro {

struct PlayDays;

/// Which of the blind's pages is current, and the calls that open and close them.
class TabPages {
public:
  TabPages(const GameConfig& config, const PlayDays& days) : config_(config), days_(days) {}

  void registerPage(TabKind kind, TabScreen* page);
  TabScreen* find(TabKind kind) const;

  /// The default tab until one has been selected.
  MenuTab current() const;
  /// Closes the open page. A number that no tab has stands for the next tab.
  void select(int number);

  bool isOpen() const { return isOpen_; }
  /// Builds the current page, again if it is open.
  void open(const PageArea& area);
  void close();

  /// True once, and then not until reenablePress() has been called.
  bool takePress() { return std::exchange(canPress_, false); }
  void reenablePress() { canPress_ = true; }

  /// Tells the open page where the blind rests, if that or the page is news.
  void reportRest(bool isDown);
  void followBlind(bool isRaised);
  void blindRemoved();

private:
  struct Rest {
    int tab = 0;
    bool isDown = false;

    friend bool operator==(const Rest&, const Rest&) = default;
  };

  TabScreen* openPage() const { return isOpen_ ? find(current().kind) : nullptr; }

  const GameConfig& config_;
  const PlayDays& days_;
  std::map<TabKind, TabScreen*> pages_;
  std::optional<int> selected_;
  bool isOpen_ = false;
  bool canPress_ = true;
  std::optional<Rest> lastRest_;
};

}  // namespace vantoro
