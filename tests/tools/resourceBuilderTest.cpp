/*
 * Builds small content trees in a temporary folder and checks what buildResources leaves behind:
 * file names, bytes, pixels and error texts. Tests put sources in place with write, run build,
 * which expects no errors, and read the results through resource, resources and picture. Flat
 * colours let most pixels be compared exactly. Several tests build more than once over the same
 * folders, so the order of their writes, removals and builds is part of what they check.
 */
#include "pipeline/resourceBuilder.hpp"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "pictures/bitmap.hpp"
#include "pipeline/contactSheets.hpp"
#include "support/handle.hpp"

namespace vantoro::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

std::string svg(int width, int height, std::string_view body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                     width, height, body);
}

std::string plain(int width, int height, std::string_view colour) {
  return svg(width, height, fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", colour));
}

class ResourceBuilderTest : public testing::Test {
protected:
  ResourceBuilderTest() {
    std::string name = testing::TempDir() + "contentXXXXXX";
    // mkdtemp writes the folder's final name over the six X's, so it needs a string that can be
    // changed. The destructor removes the folder with everything in it.
    root = mkdtemp(name.data());
    settings = {root / "content", root / "resources", VANTORO_SOUND_FONT, "1"};
  }
  ~ResourceBuilderTest() override { remove_all(root); }

  void write(const Path& name, std::string_view text) {
    writeFile(settings.contentFolder / name, text);
  }
  std::string resource(const Path& name) const { return readFile(settings.resourceFolder / name); }

  // Returns the sources that were built, not the files made from them: images/owl.svg, not
  // images/owl.png. An error is recorded without ending the test.
  std::vector<std::string> build() {
    const BuildReport report = buildResources(settings);
    EXPECT_THAT(report.errors, IsEmpty());
    return report.built;
  }

  // Keyed by path relative to the resource folder, so two snapshots can be compared as a whole, in
  // names and in bytes.
  std::map<std::string, std::string> resources() const {
    std::map<std::string, std::string> files;
    for (const Path& file :
         std::filesystem::recursive_directory_iterator(settings.resourceFolder)) {
      if (is_regular_file(file))
        files[file.lexically_relative(settings.resourceFolder)] = readFile(file);
    }
    return files;
  }

  /// As the file has it, with straight alpha.
  Bitmap picture(const Path& name) const {
    using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
    const Surface loaded(IMG_Load((settings.resourceFolder / name).c_str()));
    if (!loaded) throw std::runtime_error(IMG_GetError());
    // This format puts the bytes in the order red, green, blue, alpha on any platform, as Pixel
    // has them. The copy below takes all rows in one run, which relies on there being no padding
    // between them.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap result(rgba->w, rgba->h);
    std::copy_n(static_cast<const Pixel*>(rgba->pixels), result.pixels.size(),
                result.pixels.begin());
    return result;
  }

  Path root;
  BuildSettings settings;
};

TEST_F(ResourceBuilderTest, MakesEachKindOfResourceWithTheSameBytesEveryTime) {
  write("images/tiles.svg", plain(8, 8, "red"));
  write("images/poster.jpg.svg", plain(8, 8, "red"));
  write("images/bumps.normal.svg", plain(8, 8, "grey"));
  write("images/crowd.atlas/owl.svg", plain(8, 8, "red"));
  // A part is there to be borrowed by pictures and yields no file of its own, so the full list
  // below has none for it.
  write("parts/owl.svg", plain(8, 8, "red"));
  write("audio/ping.notes", "marimba: C5");
  write("audio/sting.mp3.notes", "trumpet: C5>G5");
  write("map.json", "[]");
  write("type/plain.ttf", "font");
  // Two names share one font file, and one copy of it is expected.
  write("fonts.json", R"({"default": "type/plain.ttf", "Other Name": "type/plain.ttf"})");
  build();

  const auto first = resources();
  const auto names = std::views::keys(first);
  EXPECT_THAT(
      std::vector(names.begin(), names.end()),
      UnorderedElementsAre("images/tiles.png", "images/tiles@2x.png", "images/half/tiles.png",
                           "images/poster.jpg", "images/poster@2x.jpg", "images/bumps.png",
                           "images/bumps@2x.png", "images/crowd.png", "images/crowd@2x.png",
                           "images/crowd.json", "images/crowd@2x.json", "audio/ping.ogg",
                           "audio/sting.mp3", "map.json", "fonts.json", "fonts/plain.ttf"));
  EXPECT_EQ(nlohmann::json::parse(resource("fonts.json"))["Other Name"], "fonts/plain.ttf");
  EXPECT_EQ(picture("images/half/tiles.png").width, 4);
  // JPEG loses a little, so the red is only expected to be near 255.
  EXPECT_NEAR(picture("images/poster.jpg").at(4, 4).red, 255, 3);

  remove_all(settings.resourceFolder);
  build();
  // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
  EXPECT_TRUE(resources() == first);
}

TEST_F(ResourceBuilderTest, RebuildsOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
  write("parts/colour.svg", R"(<rect width="2" height="2" fill="red"/>)");
  // An include is looked up beside the file that holds it, while the href of a use starts at the
  // content folder, as the next picture shows.
  write("parts/owl.svg", svg(2, 2, R"(<g id="head"><xi:include href="colour.svg"/></g>)"));
  write("images/owl.svg", svg(2, 2, R"(<use href="parts/owl.svg#head"/>)"));
  write("images/seat.svg", plain(2, 2, "red"));
  build();
  EXPECT_THAT(build(), IsEmpty());

  // The change lies two steps away from the picture: images/owl.svg uses parts/owl.svg, which
  // includes this file. The seat does not depend on it and must be left alone.
  write("parts/colour.svg", R"(<rect width="2" height="2" fill="blue"/>)");
  EXPECT_THAT(build(), ElementsAre("images/owl.svg"));
  EXPECT_EQ(picture("images/owl.png").at(0, 0), blue);

  settings.toolVersion = "2";
  // Another tool version makes both pictures out of date, though no source has changed.
  EXPECT_EQ(build().size(), 2);

  // The builder did not make this file, so it has to survive the build that clears away the
  // removed seat's picture.
  writeFile(settings.resourceFolder / "stranger.txt", "mine");
  remove(settings.contentFolder / "images/seat.svg");
  build();
  EXPECT_FALSE(resources().contains("images/seat.png"));
  EXPECT_EQ(resource("stranger.txt"), "mine");
}

// Both files call their gradient "paint" and their shape "square". If the names were merged, the
// borrowed square at x 1 would come out blue as well.
TEST_F(ResourceBuilderTest, BorrowedShapesKeepTheirOwnGradients) {
  const auto gradient = [](std::string colour) {
    return R"(<linearGradient id="paint"><stop stop-color=")" + colour + R"("/></linearGradient>)";
  };
  // The text contains a bracket followed by a quote, which would end a plain raw string, hence the
  // delimiter.
  const std::string square = R"svg(<rect id="square" width="1" height="1" fill="url(#paint)"/>)svg";
  write("parts/red.svg", svg(1, 1, gradient("red") + square));
  write("images/both.svg",
        svg(2, 1, gradient("blue") + square + R"(<use x="1" href="parts/red.svg#square"/>)"));
  build();
  EXPECT_THAT(picture("images/both.png").pixels, ElementsAre(blue, red));
}

TEST_F(ResourceBuilderTest, HalfSizeRoundsUpAndKeepsSoftEdgesBright) {
  write("dot.svg", svg(4, 1, R"(<rect width="1" height="1" fill="red"/>)"));
  build();
  // Four by one becomes two by one, as half a row rounds up to a whole one. The first pixel
  // averages a red and a clear one: alpha falls to 128, but red stays 255 because clear pixels
  // carry no weight in the colour.
  EXPECT_THAT(picture("dot@2x.png").pixels, ElementsAre(Pixel{255, 0, 0, 128}, Pixel{}));
}

TEST_F(ResourceBuilderTest, AtlasFramesAreInNaturalOrderTrimmedAndKeptApart) {
  write("a.atlas/seat10.svg", plain(20, 12, "red"));
  write("a.atlas/seat2.svg",
        svg(40, 60, R"(<rect x="10" y="20" width="8" height="8" fill="blue"/>)"));
  write("a.atlas/seat30.svg", svg(6, 6, ""));
  build();

  // The file without a suffix has the full size and the one with @2x half of it, so source lengths
  // are divided by 1 and 2.
  for (const auto& [name, divisor] : {std::pair{std::string("a"), 1}, {"a@2x", 2}}) {
    const auto table = nlohmann::json::parse(resource(name + ".json"));
    const Bitmap sheet = picture(name + ".png");
    EXPECT_EQ(table["width"], sheet.width);
    EXPECT_EQ(table["scale"], 1.0 / divisor);

    // Natural order puts seat2 before seat10; plain alphabetical order would not.
    const auto& trimmed = table["frames"][0];
    EXPECT_EQ(trimmed["name"], "seat2");
    EXPECT_EQ(trimmed["sourceHeight"], 60 / divisor);
    // The blue square keeps one more pixel on each side: 8 + 2 = 10 at full size, 4 + 2 = 6 at
    // half.
    EXPECT_EQ(trimmed["width"], 8 / divisor + 2);
    // x - sourceX is where the untrimmed picture's left edge would lie on the sheet, and the
    // square starts 10 further in. A frame at x 50 with a sourceX of 9 would put it at 51.
    const int left = trimmed["x"].get<int>() - trimmed["sourceX"].get<int>() + 10 / divisor;
    const int top = trimmed["y"].get<int>() - trimmed["sourceY"].get<int>() + 20 / divisor;
    EXPECT_EQ(sheet.at(left, top), blue);
    EXPECT_EQ(sheet.at(left - 4, top - 4), Pixel{});

    const auto& solid = table["frames"][1];
    // A frame that is solid up to its edge has its colour carried on into the gap. At full size
    // this looks at the fourth column to its left and the fourth row below its twelve.
    EXPECT_EQ(sheet.at(solid["x"].get<int>() - 4, solid["y"].get<int>() + 12 / divisor + 3), red);
    // A picture with nothing drawn in it still gets a frame that has a width.
    EXPECT_GT(table["frames"][2]["width"], 0);
  }
}

TEST_F(ResourceBuilderTest, NormalsLeanAwayFromARidgeAcrossTheEdgesToo) {
  write("n.normal.svg",
        svg(8, 8, R"(<rect width="8" height="8"/><rect width="2" height="2" fill="white"/>)"));
  build();
  const Bitmap normals = picture("n.png");
  EXPECT_EQ(normals.at(4, 4), (Pixel{128, 128, 255, 255}));
  EXPECT_GT(normals.at(2, 0).red, 160);
  // The picture is treated as a repeating tile: to the right of x 7 comes the ridge at x 0 again,
  // so this pixel leans left. At (0, 7) the ridge follows below, and leaning up shows as more
  // green.
  EXPECT_LT(normals.at(7, 0).red, 96);
  EXPECT_GT(normals.at(0, 7).green, 160);
}

TEST_F(ResourceBuilderTest, ABrokenSourceIsNamedWithTheReasonUntilItIsMended) {
  const struct {
    std::string file, text, reason;
  } cases[] = {
      {"cut.svg", "<svg", "XML"},
      {"sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "width and a height"},
      {"huge.svg", svg(5000, 1, ""), "4096"},
      {"lost.svg", svg(1, 1, R"(<use href="parts/none.svg#a"/>)"), "does not exist"},
      {"typo.svg", svg(1, 1, R"(<use href="good.svg#haed"/>)"), "haed"},
      {"loop.svg", svg(1, 1, R"(<xi:include href="loop.svg"/>)"), "includes itself"},
      {"crowd.atlas/frame.svg", "", "frame.svg"},
      {"good.normal.svg", plain(1, 1, "grey"), "also made from good.svg"},
      {"map.json", "{\n,}", "line 2"},
      {"fonts.json", R"({"default": "none.ttf"})", "none.ttf"},
      {"wrong.notes", "# A tune.\nharp: C4 H4", "line 2: \"H4\""},
      {"rest.notes", "harp: -", "no sound"},
  };
  write("good.svg", plain(1, 1, "red"));
  for (const auto& [file, text, reason] : cases) {
    write(file, text);
    // The first part of the path: for crowd.atlas/frame.svg that is crowd.atlas, so the error must
    // name the atlas too, and the whole folder is removed afterwards.
    const std::string source = *Path(file).begin();
    // The second attempt shows that a failed source is not taken for finished: the same single
    // error must come again.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT(buildResources(settings).errors,
                  ElementsAre(AllOf(HasSubstr(source), HasSubstr(reason))));
    }
    remove_all(settings.contentFolder / source);
  }
  build();
  EXPECT_EQ(picture("good.png").at(0, 0), red);
}

TEST_F(ResourceBuilderTest, ContactSheetsShowEachFolderAndAtlas) {
  write("images/seat & co.svg", plain(600, 300, "red"));
  write("images/crowd.atlas/owl.svg", plain(9, 9, "blue"));
  EXPECT_THAT(writeContactSheets(settings.contentFolder, settings.resourceFolder), IsEmpty());
  // The poster of 600 by 300 is scaled down to 240 by 120, while the small owl below keeps its 9
  // by 9.
  EXPECT_EQ(std::ranges::count(picture("images-1.png").pixels, red), 240 * 120);
  EXPECT_EQ(std::ranges::count(picture("images-crowd.atlas-1.png").pixels, blue), 9 * 9);
}

}  // namespace
}  // namespace vantoro::content
