/*
 * A text field of one line: a plate, a label and a blinking caret. A touch asks Input for the
 * focus, and Input in turn calls setFocused(), type() and press(). Text is kept as UTF-8 but
 * edited as UTF-32, so that the length limit and deleting count code points, not bytes. What the
 * player changes goes through edit(), which shows it and then reports it; setText() shows it
 * without a report.
 */
#include "platform/input/textField.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "platform/display/display.hpp"
#include "platform/input/input.hpp"

namespace vantoro {
namespace {

constexpr Color ink = Color::grey(0.12);
constexpr Color placeholderInk = Color::grey(0.55);
constexpr Color restingEdge = Color::grey(0.7);
constexpr Color focusedEdge = Color::bytes(253, 170, 53);
constexpr Milliseconds blinkInterval = 530ms;

// As shares of the field's height.
constexpr double fontShare = 0.46;
constexpr double paddingShare = 0.2;
constexpr double cornerShare = 0.14;
constexpr double lineShare = 0.04;

// Control characters below the space are refused, line breaks and tabs among them, and so is
// delete.
bool isAllowed(char32_t character, bool isNumeric) {
  if (isNumeric) return std::u32string_view(U"0123456789.-").find(character) != std::string::npos;
  return character >= U' ' && character != U'\x7f';
}

// Broken UTF-8 is replaced first, since utf8to32() throws on it.
std::u32string decode(std::string_view text) {
  return utf8::utf8to32(utf8::replace_invalid(text));
}

}  // namespace

TextField::TextField(Stage& stage, const Options& options)
    : Group(stage, {.position = options.position}),
      options_(options),
      text_(options.text),
      scope_(*options.scheduler) {
  // showText() needs the label and caret that build() makes.
  build();
  showText();
}

void TextField::build() {
  const Vec2 size = options_.size;
  plate_ = add<Rect>({.size = size, .cornerRadius = size.y * cornerShare});
  plate_->strokeWidth = size.y * lineShare;
  plate_->strokeColor = restingEdge;
  blockTouches();
  onTouch([this](const TouchEvent& event) {
    if (event.phase != TouchPhase::began && !event.firePress) return true;
    // shared_from_this() works only once a shared_ptr owns the field, so it is called at the touch
    // and not while building.
    options_.input->setKeyboardFocus(std::static_pointer_cast<TextField>(shared_from_this()));
    return true;
  });

  // The padding is a share of the height on both sides: a field of 300 by 50 leaves a window 280
  // wide.
  const auto window = add<Container>({.size = {size.x - 2 * size.y * paddingShare, size.y}});
  label_ = window->add<Text>({.fontSize = size.y * fontShare, .anchor = {0, 0.5}});
  caret_ = window->add<Rect>(
      {.size = {size.y * lineShare, size.y * fontShare * 1.2}, .anchor = {0, 0.5}, .color = ink});
  caret_->isVisible = false;
}

void TextField::setText(std::string_view text) {
  text_ = text;
  showText();
}

void TextField::showText() {
  const bool isEmpty = text_.empty();
  label_->setText(isEmpty ? options_.placeholder : text_);
  label_->color = isEmpty ? placeholderInk : ink;

  // A placeholder shrinks to fit; typed text slides to the left so that its end stays in view.
  const double room = options_.size.x - 2 * options_.size.y * paddingShare - caret_->width;
  const double width = label_->textSize().x;
  // Measured from the window's middle. For a field of 300 by 50 the caret is 2 wide, so `room` is
  // 278 and `left` -140. Typed text 300 wide starts at -162 and ends at 138, where the caret just
  // fits before the edge at 140. A placeholder 556 wide is scaled by 0.5 instead.
  const double left = -(room + caret_->width) / 2;
  label_->setScale(isEmpty && width > room ? room / width : 1);
  label_->x = isEmpty ? left : left - std::max(0.0, width - room);
  caret_->x = isEmpty ? left : label_->x + width;
}

void TextField::setFocused(bool isFocused) {
  plate_->strokeColor = isFocused ? focusedEdge : restingEdge;
  caret_->isVisible = isFocused;
  // Drops the running blink first, or it would go on showing the caret after the focus is lost.
  // The report comes last, as its handler may move the focus again.
  scope_.clear();
  if (isFocused) scope_.every(blinkInterval, [this] { caret_->isVisible = !caret_->isVisible; });
  report(isFocused ? Phase::began : Phase::ended);
}

void TextField::type(std::string_view typed) {
  std::u32string characters = decode(text_);
  for (const char32_t character : decode(typed)) {
    // Characters that do not fit or are not allowed are dropped one by one, and the rest still
    // count: with a limit of 5, "abcd" and a typed line break, "e" and "f" give "abcde".
    if (std::ssize(characters) < options_.maxLength && isAllowed(character, options_.isNumeric)) {
      characters += character;
    }
  }
  edit(characters);
}

// True keeps the key from the game, also for keys without an effect here, such as a letter, whose
// text comes through type().
bool TextField::press(std::string_view keyName) {
  Input& input = *options_.input;
  if (keyName == "deleteBack") {
    const std::u32string characters = decode(text_);
    // Removes one code point, so a letter followed by a combining accent loses the accent first.
    if (!characters.empty()) edit(characters.substr(0, characters.size() - 1));
  } else if (keyName == "enter" || keyName == "center" || keyName == "buttonA") {
    report(Phase::submitted);
  } else if (keyName == "back" || keyName == "buttonB") {
    input.setKeyboardFocus(nullptr);
  } else if (keyName == "up" || keyName == "down") {
    // Leaves the field and declines the key, so the same press can move the game's own selection.
    input.setKeyboardFocus(nullptr);
    return false;
  }
  return true;
}

void TextField::edit(const std::u32string& characters) {
  const std::string text = utf8::utf32to8(characters);
  // Nothing is reported when the text stays the same, as when all that was typed was refused.
  if (text == text_) return;
  setText(text);
  report(Phase::editing);
}

void TextField::report(Phase phase) {
  // A copy, since the handler may replace itself.
  if (const auto handler = onEdit; handler && !isRemoved()) handler(phase);
}

}  // namespace vantoro
