#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/random.hpp"
#include "platform/display/scope.hpp"
#include "platform/input/keys.hpp"
#include "platform/scenes/scenes.hpp"
#include "questions/bank/questionRecord.hpp"
#include "venue/crowd/sceneryCharacter.hpp"
#include "venue/editor/blockPanel.hpp"
#include "venue/editor/blockShapes.hpp"
#include "venue/editor/editedLayout.hpp"
#include "venue/editor/editorCamera.hpp"
#include "venue/editor/editorKeys.hpp"
#include "venue/editor/editorSeats.hpp"

namespace vantoro {

class SavedCamera;
class Shell;
class TileMap;
struct Context;

/// The setting that names the mailbox to which the layout files are mailed.
inline constexpr const char* layoutMailboxSetting = "layoutMailbox";

/// The scene "editScene", the venue editor of debug builds: the venue's map with its blocks as
/// quads and their seats, on which a developer moves and reshapes blocks, changes their rows and
/// seats in the block panel, places the staff, and saves the three layout files into the documents
/// directory, from where they go back into the game's content.
///
/// It is made afresh on every entry, and reads the documents copies of the layout and the scenery
/// then; what is not saved is lost when it is left. Its view is kept as the venue's camera, so that
/// the venue, built again on the way back, opens on what the editor showed.
class EditorScene final : public Scene {
public:
  EditorScene(Context& context, Shell& shell, SavedCamera& venueCamera);
  ~EditorScene() override;

  void createScene(Group& view, const SceneParams& params) override;
  void enterScene(const SceneParams& params) override;
  void exitScene() override;

  const EditedLayout& layout() const { return layout_; }
  const EditorCamera& camera() const { return *camera_; }
  const BlockPanel& panel() const { return *panel_; }
  const BlockShapes& shapes() const { return *shapes_; }
  const EditorKeys& keys() const { return keys_; }

  /// Save Data: refused, with the reason, while two blocks share a section. False when nothing
  /// was written.
  bool save();
  /// Saves, then opens the mail program with the three files, or tells where they lie.
  void mail();

private:
  struct Button {
    const char* label;
    Color color;
    double fontSize;
  };

  void buildLevel(Group& view);
  void buildToolbar(Group& view);
  Ref<Rect> addButton(Group& toolbar, const Button& button, Vec2 center, double side);
  void holdToZoom(const Ref<Rect>& button, double step);

  /// Seeded alike on every entry, so that the crowd looks the same each time.
  void drawFirstTime();
  void redraw();
  void tapBlock(int block);
  void addNewBlock();
  void addScenery(const SceneryPlacement& placement);
  void addSceneryPerson();
  void confirmDeleteAll();

  void applyPanel(const PanelValues& values);
  void copyBlock(int block);
  void flipBlock(int block);
  void deleteBlock(int block);
  void afterNewBlock(std::optional<int> number, std::optional<Color> color);

  void placeLevel();
  bool touchLevel(const TouchEvent& event);
  bool pressKey(const KeyEvent& event);
  Vec2 screenMiddleInLevel() const;

  Context& context_;
  Shell& shell_;
  SavedCamera& venueCamera_;
  Random random_{1};
  EditorKeys keys_;
  EditedLayout layout_;
  bool isLayoutUnreadable_ = false;
  QuestionList bank_;  ///< In English, to match the English block names.
  std::vector<std::string> englishNames_;
  std::vector<SceneryPlacement> figures_;
  double levelWidth_ = 0;
  double toolbarHeight_ = 0;

  Ref<Group> level_;
  Ref<TileMap> map_;
  Ref<Group> sceneryLayer_;
  Ref<Group> seatLayer_;
  Ref<Group> labelLayer_;
  Ref<Group> quadLayer_;
  Ref<Text> seatCount_;
  std::optional<EditorCamera> camera_;
  std::optional<BlockShapes> shapes_;
  std::optional<EditorSeats> seats_;
  std::optional<BlockPanel> panel_;
  std::vector<std::unique_ptr<SceneryCharacter>> figureViews_;
  Task zooming_;
  Scope running_;  ///< From the entry to the exit.
  Scope scope_;
};

}  // namespace vantoro
