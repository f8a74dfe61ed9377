// A background and many moving, blended sprites: as display objects, and as the same quads through
// SDL's own batching renderer.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "frameTimes.hpp"
#include "platform/core/random.hpp"
#include "platform/render/offscreenContext.hpp"
#include "platform/render/renderer.hpp"
#include "support/stageRig.hpp"

namespace vantoro {
namespace {

constexpr int screenWidth = 720;
constexpr int screenHeight = 1152;
constexpr Vec2 screen{screenWidth, screenHeight};
constexpr int spriteSide = 24;

// Red grows to the right and blue downwards: halfway across, at x = 360, red is 0.5.
std::string backgroundFile() {
  return StageRig::png(screenWidth, screenHeight, [](int x, int y) {
    return Color{x / screen.x, 0.2, y / screen.y};
  });
}

std::string spriteFile() {
  return StageRig::png(spriteSide, spriteSide, [](int x, int y) {
    // Measured in sprite sides from the centre. Alpha is 1 at pixel (12, 12) and falls to 0 at (0,
    // 12), half a side away, so the sprites have soft edges that need blending.
    const double distance = (Vec2(x, y) / spriteSide - Vec2(0.5, 0.5)).length();
    return Color{1, 0.7, 0.2, 1 - 2 * distance};
  });
}

/// The top left corners of the sprites.
class Swarm {
public:
  explicit Swarm(std::int64_t count) {
    // A fixed seed gives the same places and speeds for a given count on every run.
    Random random(1);
    for (std::int64_t index = 0; index < count; ++index) {
      places.emplace_back(random.fraction() * room.x, random.fraction() * room.y);
      speeds_.emplace_back(random.fraction() * 3, random.fraction() * 3);
    }
  }

  void move() {
    for (std::size_t index = 0; index < places.size(); ++index) {
      const Vec2 next = places[index] + speeds_[index];
      // Wraps within the room, which is the screen less one sprite, so every sprite stays wholly
      // on the screen. With a room 696 wide, 695 + 2.5 comes back in at 1.5.
      places[index] = {flooredMod(next.x, room.x), flooredMod(next.y, room.y)};
    }
  }

  std::vector<Vec2> places;

private:
  static constexpr Vec2 room = screen - Vec2(spriteSide, spriteSide);
  std::vector<Vec2> speeds_;
};

class DisplayListSprites {
public:
  DisplayListSprites(OffscreenContext& context, std::size_t count) : context_(context) {
    rig_.addResource("background.png", backgroundFile());
    rig_.addResource("sprite.png", spriteFile());
    rig_.root.add<Image>({.file = "background.png", .anchor = {0, 0}});
    while (sprites_.size() < count) {
      sprites_.push_back(rig_.root.add<Image>({.file = "sprite.png", .anchor = {0, 0}}));
    }
  }
  // Runs before the members are destroyed, so that the renderer is taken down with its own context
  // current and not the one SDL used last.
  ~DisplayListSprites() { context_.makeCurrent(); }

  // Takes one place for each sprite by index, so the swarm must hold at least as many places as
  // the count given to the constructor.
  void draw(const Swarm& swarm) {
    // SDL's renderer has a context of its own and draws between these calls, so this one is made
    // current again each time.
    context_.makeCurrent();
    for (std::size_t index = 0; index < sprites_.size(); ++index) {
      sprites_[index]->setPosition(swarm.places[index]);
    }
    renderer_.draw(0ms);
    renderer_.finish();
  }

private:
  OffscreenContext& context_;
  StageRig rig_{screen, screen};
  Renderer renderer_{rig_.stage};
  std::vector<Ref<Image>> sprites_;
};

class SdlSprites {
public:
  SdlSprites() {
    // The hints come before what reads them: the driver and batching when the renderer is created,
    // the scale quality when a texture is. Batching is asked for outright because SDL turns it off
    // by default when a driver is named.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("", 0, 0, screenWidth, screenHeight, SDL_WINDOW_OPENGL);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    background_ = load(backgroundFile(), SDL_BLENDMODE_NONE);
    sprite_ = load(spriteFile(), SDL_BLENDMODE_BLEND);
  }
  ~SdlSprites() {
    // Also frees the renderer's textures, so they are not destroyed one by one.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }
  SdlSprites(const SdlSprites&) = delete;
  SdlSprites& operator=(const SdlSprites&) = delete;

  // Without a window there is no renderer, and without a renderer no texture, so the last texture
  // made tells whether those steps worked.
  bool isReady() const { return sprite_ != nullptr; }

  void draw(const Swarm& swarm) {
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    for (const Vec2 place : swarm.places) {
      const SDL_FRect box{static_cast<float>(place.x), static_cast<float>(place.y), spriteSide,
                          spriteSide};
      SDL_RenderCopyF(renderer_, sprite_, nullptr, &box);
    }
    // Sends the batched copies to OpenGL; otherwise they could still be queued when glFinish()
    // waits, and their cost would be missed. Nothing is presented.
    SDL_RenderFlush(renderer_);
    glFinish();
  }

private:
  SDL_Texture* load(const std::string& file, SDL_BlendMode blendMode) {
    const Pixels pixels = Pixels::decode(file);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    // The pitch is four bytes a pixel, 96 for a row of the sprite. SDL copies the pixels, so they
    // may go when this returns.
    SDL_UpdateTexture(texture, nullptr, pixels.data.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture, blendMode);
    return texture;
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* background_;
  SDL_Texture* sprite_;
};

/// The two take turns frame by frame, so that whatever else the machine does slows both alike.
void sprites(benchmark::State& state) {
  const auto context = OffscreenContext::create(screen);
  if (!context) return state.SkipWithError(SDL_GetError());
  Swarm swarm(state.range(0));
  // Built while the offscreen context is still current, before SDL creates its own.
  DisplayListSprites ours(*context, swarm.places.size());
  SdlSprites theirs;
  if (!theirs.isReady()) return state.SkipWithError(SDL_GetError());

  // The contenders share no base class; each only needs a draw() that takes the swarm and finishes
  // its work before it returns.
  const auto drawingTime = [&](auto& contender) {
    return timeOf([&] { contender.draw(swarm); }).count();
  };
  std::vector<double> ourTimes;
  std::vector<double> theirTimes;
  for ([[maybe_unused]] auto frame : state) {
    // Once a frame and outside both timings, so the two draw the same places.
    swarm.move();
    ourTimes.push_back(drawingTime(ours));
    theirTimes.push_back(drawingTime(theirs));
  }
  state.counters["displayList_ms"] = median(ourTimes);
  state.counters["sdl_ms"] = median(theirTimes);
  // Below 1 the display list is the faster: 4 ms against 5 ms gives 0.8.
  state.counters["ratio"] = median(ourTimes) / median(theirTimes);
}

// At 576 pixels a sprite, 1500 of them cover about as many pixels as the screen has, and 15000
// about ten times as many.
BENCHMARK(sprites)->Arg(1500)->Arg(15000)->Iterations(150)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
