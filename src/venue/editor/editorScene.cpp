/*
 * Runs the venue editor: it reads the layout and scenery, builds the level under a toolbar, and
 * turns taps, drags and keys into changes. Changes to blocks go to layout_ first, then to shapes_,
 * and redraw() then binds the questions and draws the seats anew. The two must stay in step, as a
 * block and its shape are matched by number alone. Touches and zoom steps change camera_, and
 * placeLevel() carries its state to the level group and to the venue's saved camera. Nothing
 * reaches the files until save() or a confirmed delete.
 */
#include "venue/editor/editorScene.hpp"

#include <fmt/format.h>

#include <ranges>
#include <span>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/device/settings.hpp"
#include "platform/display/tileMap.hpp"
#include "platform/files/files.hpp"
#include "platform/input/input.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"
#include "player/shell.hpp"
#include "questions/bank/binding.hpp"
#include "questions/bank/questionManager.hpp"
#include "seating/challengePatterns.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/view.hpp"
#include "venue/camera/savedCamera.hpp"
#include "venue/editor/layoutWriter.hpp"

namespace vantoro {
namespace {

constexpr Vec2 startPosition{-392, -165};
constexpr double startScale = 0.45;
constexpr double maxScale = 2;
constexpr double zoomStep = 0.005;
constexpr Milliseconds zoomInterval = 5ms;

constexpr double toolbarBase = 340;
constexpr double smallDeviceToolbar = 1.14;
constexpr double buttonsPerWidth = 9;
constexpr double buttonGap = 25;
constexpr double seatCountSize = 75;
constexpr double seatCountLift = 35;
constexpr double bandGrey = 0.2;
constexpr double savedLift = 100;  ///< Below the band, for the message of a save.
constexpr double labelRoom = 0.9;  ///< The share of a square that its label may fill.

constexpr const char* bigScreenLayer = "Billboards";
constexpr const char* bigScreenPicture = "images/BigScreen.png";
constexpr Vec2 bigScreenSize{442, 254};

constexpr Color byteColor(int red, int green, int blue, int alpha = 255) {
  return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}

/// The objects of the last layer of that name, as a map may hold more than one.
std::span<const TiledMap::Object> lastLayerObjects(const TiledMap& map, std::string_view name) {
  // Searching the reversed view finds the last match first. The span points into the map's own
  // objects, so it may be used only while the map lives; an unknown name gives an empty span.
  const auto layers = map.objectLayers | std::views::reverse;
  const auto found = std::ranges::find(layers, name, &TiledMap::ObjectLayer::name);
  return found == layers.end() ? std::span<const TiledMap::Object>() : found->objects;
}

std::vector<std::string> namesOf(const Numbered<std::string>& names) {
  return {names.begin(), names.end()};
}

}  // namespace

// layout_ starts empty and is replaced in the body, once the block names and the file have been
// read. running_ is cleared on exit, while scope_ lasts as long as the scene and carries its
// alerts and delayed taps.
EditorScene::EditorScene(Context& context, Shell& shell, SavedCamera& venueCamera)
    : context_(context),
      shell_(shell),
      venueCamera_(venueCamera),
      layout_({}, {}),
      running_(context.scheduler),
      scope_(context.scheduler) {
  const CatalogueEntry& entry = context.catList.ownEntry();
  const auto& current = entry.in(context.phrases.langInUse()).blocks;
  const auto& english = entry.in(Language::en).blocks;
  englishNames_ = namesOf(english.empty() ? context.unique.categories : english);

  // The editor's own reader: no copy from the resources, so a missing file is an empty layout.
  Layout blocks;
  if (const auto text = context.platform.files.read(layoutFile)) {
    const Json document = Json::parseOrNull(*text);
    if (auto read = readLayout(document)) {
      blocks = std::move(*read);
    } else {
      // Text that does not parse, or that holds values which readLayout() refuses, counts as
      // unreadable and raises the alert in createScene(). A file holding just [] is taken as an
      // empty layout, without an alert.
      isLayoutUnreadable_ = !document.values().empty() || !Json::parse(*text);
    }
  }
  // Without block names in the language in use, the English ones serve, which themselves fall back
  // on the edition's categories. Their count sets how many blocks may be made.
  layout_ = EditedLayout(std::move(blocks), current.empty() ? englishNames_ : namesOf(current));

  const Json bank =
      context.jsonHandler.loadFile(questionBankFile(Language::en), Directory::resources);
  bank_ = readQuestionList(bank).value_or(QuestionList());
  figures_ = readScenery(context.jsonHandler.loadFile(sceneryFile));
}

EditorScene::~EditorScene() {
  // exitScene() does this too; here it covers a scene that is destroyed without having been left.
  context_.platform.stage.setMultitouch(false);
}

// The order of the steps matters. buildLevel() needs the toolbar's height for the camera's bounds,
// and the first redraw() needs seats_ from buildLevel() and seatCount_ from buildToolbar().
void EditorScene::createScene(Group& view, const SceneParams& /*params*/) {
  const VisibleArea& screen = context_.screen;
  // Tall enough for two rows of squares and the seat count, as a wide screen's squares are large.
  const double squares = 2 * screen.W / buttonsPerWidth + seatCountSize + seatCountLift;
  // With a width of 1280 the squares need 2 * 1280 / 9 + 75 + 35 = 394.4, which is more than the
  // 340 of the plain height, or its 387.6 on a small device, when minVisY is 0.
  toolbarHeight_ = std::max(
      (toolbarBase + screen.minVisY) * (screen.isSmallDevice ? smallDeviceToolbar : 1), squares);
  buildLevel(view);
  buildToolbar(view);
  drawFirstTime();
  panel_.emplace(
      context_, view, toolbarHeight_,
      BlockPanel::Actions{.ok = [this](const PanelValues& values) { applyPanel(values); },
                          .copy = [this](int block) { copyBlock(block); },
                          .flip = [this](int block) { flipBlock(block); },
                          .remove = [this](int block) { deleteBlock(block); }});
  if (const auto meter = shell_.performanceGroup()) meter->isVisible = false;
  if (isLayoutUnreadable_) {
    context_.platform.alerts.show(
        scope_, {.title = "Layout unreadable",
                 .message = fmt::format("{} in the documents directory could not be read. The "
                                        "editor starts with no blocks; the file stays as it is "
                                        "until you save.",
                                        layoutFile)});
  }
}

void EditorScene::buildLevel(Group& view) {
  level_ = view.add<Group>({.name = "editorLevel"});
  map_ = level_->add<TileMap>({.file = "map.json"});
  const TiledMap& map = map_->map();
  const Vec2 levelSize = map.levelSize();
  levelWidth_ = levelSize.x;

  const Ref<Group> bigScreens = level_->add<Group>();
  if (!context_.unique.fbPlacementIDs.empty()) {
    for (const TiledMap::Object& object : lastLayerObjects(map, bigScreenLayer)) {
      bigScreens->add<Image>({.file = bigScreenPicture,
                              .size = bigScreenSize,
                              .position = object.position,
                              .anchor = {0, 0}});
    }
  }
  sceneryLayer_ = level_->add<Group>({.name = "scenery"});
  seatLayer_ = level_->add<Group>({.name = "seats"});
  labelLayer_ = level_->add<Group>({.name = "labels"});
  quadLayer_ = level_->add<Group>({.name = "quads"});
  level_->onTouch([this](const TouchEvent& event) { return touchLevel(event); });

  const VisibleArea& screen = context_.screen;
  // At least 1, so that a map without height does not divide by zero below; the width is guarded
  // in the same way.
  const double levelHeight = std::max(levelSize.y, 1.0);
  // A level at least as wide as it is high is bound by the height left under the toolbar, a taller
  // one by the screen's width. With H 1080, a toolbar of 394 and a level 2000 high and wider than
  // that, the least scale is 750 / 2000 = 0.375.
  const double minScale = levelSize.y <= levelSize.x
                              ? (screen.H - toolbarHeight_ + 64) / levelHeight
                              : screen.W / std::max(levelSize.x, 1.0);
  camera_.emplace(startPosition, startScale,
                  EditorCamera::Bounds{.left = screen.minVisX,
                                       .top = toolbarHeight_,
                                       .right = screen.minVisX + screen.W,
                                       .bottom = screen.minVisY + screen.H,
                                       .levelSize = levelSize,
                                       .minScale = minScale,
                                       .maxScale = maxScale});
  placeLevel();

  shapes_.emplace(context_.stage, layout_, keys_, *quadLayer_,
                  BlockShapes::Actions{.redraw = [this] { redraw(); },
                                       .tapped = [this](int block) { tapBlock(block); }});
  // One shape for each block, in number order. afterNewBlock(), deleteBlock() and save() keep this
  // pairing when the layout changes.
  for (int block = 1; block <= layout_.numBlocks(); ++block) shapes_->add();
  seats_.emplace(context_, random_, *seatLayer_, *labelLayer_,
                 [this](int block) { tapBlock(block); });
  for (const SceneryPlacement& placement : figures_) addScenery(placement);
}

void EditorScene::drawFirstTime() {
  redraw();
  // random_ is made with the fixed seed 1 and takes the clock's seed only after the first draw.
  // Swapping the two steps would start the first draw from a different seed on each entry.
  random_ = Random(context_.platform.clock.preciseNow().time_since_epoch().count());
}

Ref<Rect> EditorScene::addButton(Group& toolbar, const Button& button, Vec2 center, double side) {
  auto plate = toolbar.add<Rect>({.size = {side, side}, .position = center, .color = button.color});
  plate->name = button.label;
  const double room = side * labelRoom;
  // A word a line, as the squares are narrow.
  std::string text = button.label;
  std::ranges::replace(text, ' ', '\n');
  const auto label = toolbar.add<Text>({.text = text,
                                        .fontSize = button.fontSize,
                                        .position = center,
                                        .color = Color::white(),
                                        .align = TextAlign::center});
  // Labels too tall or too wide for the square shrink to fit it.
  const Vec2 size = label->textSize();
  // The smallest factor wins, and 1.0 keeps short labels from growing. In a square of 200 the room
  // is 180, so a label 240 wide and 100 high gets 0.75. The floor of 1 avoids dividing by zero for
  // an empty label.
  label->setScale(std::min({1.0, room / std::max(size.x, 1.0), room / std::max(size.y, 1.0)}));
  return plate;
}

void EditorScene::buildToolbar(Group& view) {
  const VisibleArea& screen = context_.screen;
  const Ref<Group> toolbar = view.add<Group>({.name = "editorToolbar"});
  const auto band = toolbar->add<Rect>({.size = {screen.W, toolbarHeight_},
                                        .position = {screen.minVisX, screen.minVisY},
                                        .anchor = {0, 0},
                                        .color = {bandGrey, bandGrey, bandGrey, 1}});
  // A drag that starts on the band, or on a button that guards no touches, pans the view.
  band->onTouch([this](const TouchEvent& event) { return touchLevel(event); });

  const double side = screen.W / buttonsPerWidth;
  // Eight squares of a ninth of the width leave one ninth for seven gaps. At a width of 1800 that
  // is 200 / 7 = 28.6, cut to 25, so the row ends 25 short of the right edge.
  const double gap = std::clamp((screen.W - 8 * side) / 7, 0.0, buttonGap);
  const Color dim{0.3, 0.3, 0.7, 1};
  const Button buttons[] = {{"Delete Whole Layout", byteColor(255, 0, 0, 128), 50},
                            {"Save Data", byteColor(0, 255, 0, 128), 75},
                            {"Email to Vantoro", byteColor(0, 255, 0, 128), 55},
                            {"New Block", byteColor(0, 0, 255, 128), 60},
                            {"Zoom\nOut", byteColor(200, 0, 0), screen.W / 40},
                            {"Zoom\nIn", byteColor(0, 200, 0), screen.W / 40},
                            {"Add\nScenery\nPerson", byteColor(200, 0, 200), screen.W / 45},
                            {"Return\nTo Game", dim, screen.W / 40}};
  // Matched to buttons by place, so both lists must change together. The two empty entries belong
  // to the zoom squares, which work while they are held and get their handlers from holdToZoom().
  const std::function<void()> taps[] = {[this] { confirmDeleteAll(); },
                                        [this] { save(); },
                                        [this] { mail(); },
                                        [this] { addNewBlock(); },
                                        {},
                                        {},
                                        [this] { addSceneryPerson(); },
                                        [this] { shell_.returnToGame(); }};
  std::vector<Ref<Rect>> plates;
  for (int k = 0; k < 8; ++k) {
    const Vec2 center{screen.minVisX + side / 2 + k * (side + gap), screen.minVisY + side / 2};
    const Ref<Rect> plate = addButton(*toolbar, buttons[k], center, side);
    // The first four squares let a drag through to the band, so that it pans; the last four keep
    // their touches.
    if (k >= 4) plate->blockTouches();
    if (taps[k]) {
      // The handler keeps its own copy of the function, since taps is gone once the toolbar is
      // built.
      plate->onTap([this, tap = taps[k]](const TapEvent&) {
        // The scene may be left by the tap; let the handler end first.
        scope_.after(0ms, tap);
        return true;
      });
    }
    plates.push_back(plate);
  }
  holdToZoom(plates[4], -zoomStep);
  holdToZoom(plates[5], zoomStep);

  // Stands alone in the second row, under the first square: its middle is one and a half sides
  // below the top, where the first row's is half a side.
  const Ref<Rect> people =
      addButton(*toolbar, {"Toggle People", dim, 50},
                {screen.minVisX + side / 2, screen.minVisY + 1.5 * side}, side);
  people->onTap([this](const TapEvent&) {
    seats_->setPeopleShown(!seats_->arePeopleShown());
    return true;
  });

  // Anchored by its bottom edge, 35 above the lower edge of the band. createScene() reserves this
  // lift and the text's 75 below the two rows of squares.
  seatCount_ = toolbar->add<Text>(
      {.text = "0 seats",
       .fontSize = seatCountSize,
       .position = {screen.centerX, screen.minVisY + toolbarHeight_ - seatCountLift},
       .anchor = {0.5, 1},
       .color = Color::white()});
  seatCount_->name = "seatCount";
}

void EditorScene::holdToZoom(const Ref<Rect>& button, double step) {
  // The focus keeps the finger's events coming to the button when it slides off, so the release
  // still arrives and stops the zoom. The button is captured as a plain pointer, so that its
  // handler holds no Ref to the button itself.
  button->onTouch([this, target = button.get(), step](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
      context_.stage.setFocus(*target, event.id);
      // Belongs to running_, so leaving the scene stops a zoom that is still held. One step of
      // 0.005 each 5 ms is nominally a change of 1 in scale per second.
      zooming_ = running_.every(zoomInterval, [this, step] {
        camera_->zoomBy(step);
        placeLevel();
      });
    } else if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
      context_.stage.releaseFocus(event.id);
      zooming_.cancel();
    }
    return true;
  });
  button->onTap([](const TapEvent&) { return true; });
}

void EditorScene::enterScene(const SceneParams& /*params*/) {
  context_.platform.stage.setMultitouch(true);
  // Touches and zoom steps place the level without a clamp, so this is where an overshoot is taken
  // back, on the next frame.
  running_.everyFrame([this](const FrameEvent&) {
    camera_->clamp();
    placeLevel();
  });
  running_.listen(context_.platform.input.keys,
                  [this](const KeyEvent& event) { return pressKey(event); });
  context_.platform.activityIndicator.setShown(false);
  shell_.removeSplashItems();
}

// Stops the held zoom, the frame work and the key listening. What hangs on scope_ goes on until
// the scene is destroyed.
void EditorScene::exitScene() {
  context_.platform.stage.setMultitouch(false);
  zooming_.cancel();
  running_.clear();
}

bool EditorScene::pressKey(const KeyEvent& event) {
  // A phase other than down counts as released. The result is false for a key that the editor does
  // not use, which tells the caller that it was not handled here.
  return keys_.set(event.keyName, event.phase == KeyPhase::down);
}

bool EditorScene::touchLevel(const TouchEvent& event) {
  if (keys_.pHeld) return false;
  // Both the level and the toolbar's band send their touches here. The focus goes to level_ in
  // either case, so a drag begun on the band goes on as a drag of the level.
  if (event.phase == TouchPhase::began) context_.stage.setFocus(*level_, event.id);
  camera_->touch(event);
  if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
    context_.stage.releaseFocus(event.id);
  }
  placeLevel();
  return true;
}

void EditorScene::placeLevel() {
  level_->setPosition(camera_->position());
  level_->setScale(camera_->scale());
  const VisibleArea& screen = context_.screen;
  // The middle of the room under the toolbar, not of the screen: with minVisY 0, a toolbar of 400
  // and maxVisY 1000 it lies at y 700.
  const Vec2 roomMiddle{screen.centerX, (screen.minVisY + toolbarHeight_ + screen.maxVisY) / 2};
  venueCamera_.store({camera_->position(), camera_->scale()}, screen.isLandscape(),
                     camera_->toLevel(roomMiddle));
}

Vec2 EditorScene::screenMiddleInLevel() const {
  // The point where new blocks and staff appear. With the screen's middle at (640, 360), the
  // position (-392, -165) and a scale of 0.45, it is 1032 / 0.45 = 2293 across and 525 / 0.45 =
  // 1167 down.
  return camera_->toLevel({context_.screen.centerX, context_.screen.centerY});
}

void EditorScene::redraw() {
  // Matched by the English names, whatever language is in use, because bank_ is in English. It is
  // worked out again on each redraw, from the blocks as they then stand.
  const SeatBinding binding = bindQuestions(bank_, englishNames_, layout_.blocks());
  seats_->draw(layout_.blocks(), binding.list);
  seatCount_->setText(fmt::format("{} seats", seats_->seatCount()));
  seats_->showQuestionless();
}

void EditorScene::tapBlock(int block) {
  // While the panel is open, a tap on a block only closes it, even if it is another block; a
  // second tap opens that one. A number outside the layout is ignored.
  if (panel_->isShown()) {
    panel_->hide();
  } else if (block >= 1 && block <= layout_.numBlocks()) {
    panel_->show(PanelValues::of(layout_.block(block)));
  }
}

void EditorScene::applyPanel(const PanelValues& values) {
  panel_->hide();
  layout_.apply(values.polynum, values.edit());
  redraw();
}

// Expects the block to be in layout_ already and gives it its shape. Without a number the layout
// was full and nothing was added, so no shape may be added either, or the shapes would outnumber
// the blocks.
void EditorScene::afterNewBlock(std::optional<int> number, std::optional<Color> color) {
  if (!number) {
    context_.platform.alerts.show(
        scope_, {.title = "No room",
                 .message = fmt::format("The layout already has a block for each of the "
                                        "edition's {} block names.",
                                        layout_.numBlocks())});
    return;
  }
  shapes_->add(color);
  redraw();
}

void EditorScene::addNewBlock() {
  panel_->hide();
  afterNewBlock(layout_.newBlock(screenMiddleInLevel()), newBlockColor);
}

void EditorScene::copyBlock(int block) {
  panel_->hide();
  const auto number = layout_.copyBlock(block);
  // The colour comes from the copy itself, so it can be read only if there is one. On a full
  // layout afterNewBlock() returns before it uses the colour.
  afterNewBlock(number, number ? std::optional(difficultyColor(layout_.block(*number).difficulty))
                               : std::nullopt);
}

void EditorScene::flipBlock(int block) {
  panel_->hide();
  // In a level 4000 wide the mirror stands at 2000, so a corner at x 1500 lands at 2500.
  const auto number = layout_.flipBlock(block, EditedLayout::middleOf(levelWidth_));
  afterNewBlock(number, number ? std::optional(difficultyColor(layout_.block(*number).difficulty))
                               : std::nullopt);
}

void EditorScene::deleteBlock(int block) {
  panel_->hide();
  layout_.deleteBlock(block);
  // The same number must go from the layout and from the shapes, as the blocks after it move down
  // by one: without block 3 of 5, the old 4 and 5 become 3 and 4.
  shapes_->remove(block);
  redraw();
}

void EditorScene::addScenery(const SceneryPlacement& placement) {
  // Without pictures there are no views, but the placements that were read stay in figures_ and
  // are still written by save().
  if (context_.images.sceneryCharacters.empty()) return;
  auto figure = std::make_unique<SceneryCharacter>(context_, *sceneryLayer_, placement);
  // Also the figure's place in figures_, counted from 0. This holds because views are made in the
  // order of figures_ and neither list ever loses an entry. The callback keeps the number and not
  // a reference, which a later push_back could leave dangling.
  const int number = static_cast<int>(figureViews_.size());
  figure->makeEditable(
      [this] {
        // Asked for through a function, so the figure sees the keys as they are held at that
        // moment, not as they were when it was made.
        return SceneryCharacter::EditKeys{keys_.fHeld, keys_.xHeld, keys_.yHeld};
      },
      [this, number](const SceneryPlacement& changed) { figures_[number] = changed; });
  figureViews_.push_back(std::move(figure));
}

void EditorScene::addSceneryPerson() {
  if (context_.images.sceneryCharacters.empty()) return;
  // The index counts from 1: with three figures present, the new one gets 4.
  const SceneryPlacement placement{.frame = 1,
                                   .position = screenMiddleInLevel(),
                                   .index = static_cast<int>(figures_.size()) + 1};
  figures_.push_back(placement);
  addScenery(placement);
}

void EditorScene::confirmDeleteAll() {
  panel_->hide();
  context_.platform.alerts.show(scope_, {.title = "Are you sure?",
                                         .message = "Do you want to delete all blocks?",
                                         .buttons = {"Yes", "No"},
                                         .onAnswer = [this](int button) {
                                           // Answers count from 1 in the order of the buttons, so
                                           // only Yes goes on.
                                           if (button != 1) return;
                                           Files& files = context_.platform.files;
                                           files.remove(sceneryFile);
                                           files.remove(layoutFile);
                                           // Ends the frame work, the keys and any held zoom
                                           // before the scene is switched.
                                           running_.clear();
                                           shell_.switchToEditMode();
                                         }});
}

bool EditorScene::save() {
  panel_->hide();
  // Checked before the sort, so a refused save leaves the blocks' numbers and the files as they
  // were.
  if (const auto repeated = layout_.repeatedSections(); !repeated.empty()) {
    context_.platform.alerts.show(
        scope_, {.title = "Not saved",
                 .message = fmt::format("More than one block has the section {}, so their seats "
                                        "would have the same names. Give each block a section "
                                        "of its own.",
                                        fmt::join(repeated, ", "))});
    return false;
  }
  // Sorting renumbers the blocks, so the shapes must follow by the same list of old numbers.
  // Sections C, A, B become A, B, C, and the list is 2, 3, 1.
  shapes_->reorder(layout_.sortBySection());
  Numbered<EditedFigure> figures;
  for (const SceneryPlacement& placement : figures_) {
    figures.append(
        {.position = placement.position, .frame = placement.frame, .scale = placement.scale});
  }
  // A copy, so whatever saving does to the blocks leaves layout_ as it is.
  Layout blocks = layout_.blocks();
  const bool isSaved =
      saveEditData(context_, scope_, blocks, figures, "Saved", toolbarHeight_ + savedLift);
  // Needed even when the write failed, because the sort has already given the blocks new numbers.
  redraw();
  return isSaved;
}

void EditorScene::mail() {
  // A refused or failed save ends here, so that no older files are mailed in place of the current
  // layout.
  if (!save()) return;
  const std::string mailbox = context_.platform.settings.text(layoutMailboxSetting);
  MailComposer* composer = context_.platform.services.mail.get();
  const Mail mail{.to = {mailbox},
                  .subject = fmt::format("Vantoro {}: Level data", context_.unique.key()),
                  .attachments = {{layoutFile}, {challengePatternsFile}, {sceneryFile}}};
  // The tests run from left to right, so the composer is used only if there is one, and compose()
  // is called last. A failure at any point falls through to the alert.
  if (!mailbox.empty() && composer && composer->isAvailable() && composer->compose(mail)) return;

  // A missing mailbox is named first, even if there is no mail program either; the other failures
  // share one message.
  const std::string reason =
      mailbox.empty()
          ? fmt::format("No mailbox for layouts is set (the setting {}).", layoutMailboxSetting)
          : std::string("No mail program could be opened.");
  const std::string folder = context_.platform.files.path(layoutFile).parent_path().string();
  context_.platform.alerts.show(
      scope_, Alert{.title = "Not mailed",
                    .message = fmt::format("{} The files are saved in {}", reason, folder)});
}

}  // namespace vantoro
