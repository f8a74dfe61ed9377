#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Input;
class Scheduler;

/// One line of text that the player types. A tap gives it the keyboard focus.
///
///     auto code = panel->add<TextField>({.input = &platform.input, .scheduler =
///     &platform.scheduler, .size = {900, 150}}); code->onEdit = [this](TextField::Phase phase) {
///     ... };
class TextField : public Group {
public:
  enum class Phase { began, editing, submitted, ended };

  struct Options {
    Input* input = nullptr;          ///< Required.
    Scheduler* scheduler = nullptr;  ///< Required.
    Vec2 size;
    Vec2 position;
    std::string text;
    std::string placeholder;
    bool isNumeric = false;
    int maxLength = 200;  ///< In characters.
  };
  TextField(Stage& stage, const Options& options);

  const std::string& text() const { return text_; }
  /// Does not call `onEdit`.
  void setText(std::string_view text);

  /// Never called once the field has been removed.
  std::function<void(Phase)> onEdit;

private:
  friend class Input;

  void build();
  void setFocused(bool isFocused);
  void type(std::string_view typed);
  /// False for a key that is not the field's business.
  bool press(std::string_view keyName);
  void edit(const std::u32string& characters);
  void showText();
  void report(Phase phase);

  Options options_;
  std::string text_;
  Ref<Rect> plate_;
  Ref<Text> label_;
  Ref<Rect> caret_;
  Scope scope_;
};

}  // namespace vantoro
