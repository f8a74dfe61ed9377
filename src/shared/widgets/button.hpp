#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Shape;
struct Context;

enum class ButtonKind { answer, ask, fifty, tell, favourite, share, buy, next, plain };

/// What all buttons have in common.
class ButtonSet {
public:
  explicit ButtonSet(bool canBlur) : canBlur_(canBlur) {}

  /// The font size of the label of the button built last (`questionFontSize`).
  double questionFontSize() const { return questionFontSize_; }

private:
  friend class Button;

  bool canBlur_;
  double questionFontSize_ = 0;
};

/// The lit push-button of the question screen: answers, hints and the buttons after a question. Its
/// pictures go when it is destroyed.
class Button {
public:
  struct Options {
    ButtonKind name = ButtonKind::ask;
    std::optional<std::string> string;  ///< By default the kind's own label.
    std::optional<Vec2> position;       ///< By default the middle of the screen.
    Vec2 imageSize{352, 336};
    double scale = 1;       ///< Leaves an answer's width and font size alone.
    double fontSize = 140;  ///< An answer's follows the shape of the screen instead.
    std::string font = "Questrial-Regular.ttf";
    std::string shadowFile = "images/shape_ask.png";
    std::string maskFile = "masks/mask_ask.png";
    std::string normalFile = "images/crackle_01_1024_n.png";
    std::string textureFile = "images/seamless-paper-texture-light-blue-gray.jpg";
    Vec2 shadowOffset{20, 20};
    Vec2 offset;
    bool generateMask = false;  ///< Clips the face to a rectangle instead of masking it.
    int count = 0;              ///< With `generateMask`, which mirror image of the relief: 1 to 4.
    std::string iconFile;
    Vec2 iconSize{1, 1};
    int counter = 0;  ///< The number on the badge of the kinds fifty, tell and buy.
    bool canTouch = true;
  };

  Button(const Context& context, Group& parent, const Options& options);

  void addListeners();
  void removeListeners();
  /// Hears the beginning and the end of every press. It may destroy the button.
  void setTouchCallback(std::function<void(const TouchEvent&)> callback);

  /// The cursor has come to the button, or left it.
  void onHighlight();
  void releaseHighlight();

  void activateIcon(bool isOn, bool withSound = false);
  void setIcon(const std::string& file, Vec2 size);
  void setCounter(int count);

  /// Takes the button off the screen ahead of its destruction.
  void kill();

  ButtonKind name() const { return options_.name; }
  /// The whole button: move, scale and fade this.
  const Ref<Group>& group() const { return group_.ref(); }
  /// What is touched, and what the cursor presses.
  const Ref<Rect>& face() const { return face_; }
  const Ref<Text>& txt() const { return label_; }
  /// Empty for the kinds that have none.
  const Ref<Image>& icon() const { return icon_; }
  /// The visible size of the face.
  Vec2 buttonSize() const { return buttonSize_; }

private:
  Ref<Shape> addSoftShadow(Group& parent, const std::string& file, Vec2 size, double blur);
  void addFace();
  void addLabel();
  void addBadge();
  Vec2 faceCenter() const;

  bool touch(const TouchEvent& event);
  void lift(double scale);
  void settleShadow();

  const Context& context_;
  Options options_;
  Vec2 size_;
  Vec2 buttonSize_;
  double fontSize_ = 0;
  bool isHighlight_ = false;
  std::function<void(const TouchEvent&)> callback_;
  Owned<Group> group_;
  Ref<Shape> shadow_;
  Ref<Rect> face_;
  Ref<Text> labelShadow_;
  Ref<Text> label_;
  Ref<Image> icon_;
  Ref<Group> badge_;
  Ref<Text> counterText_;
  Task scaling_;
  Scope scope_;
};

}  // namespace vantoro
