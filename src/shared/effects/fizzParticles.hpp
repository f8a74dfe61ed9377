#pragma once

#include <optional>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The particles alive over all emitters.
struct ParticleBudget {
  static constexpr int limit = 200;
  int live = 0;
};

enum class ParticleMode {
  horz,      ///< Bubbles along a bar.
  vert,      ///< Bubbles up a bar.
  circle,    ///< Bubbles out of the charged part of a dial.
  spray,     ///< A fountain of bubbles from a can.
  trail,     ///< Bubbles left behind a moving can.
  rain,      ///< Confetti.
  firework,  ///< Sparks.
};

/// What a driven emitter is told each frame.
struct ParticleParams {
  std::optional<double> timer;  ///< Seconds left of the question: the fewer, the faster.
  double timeLimit = 0;         ///< Seconds that the question had in all, with `timer`.
  std::optional<double> fixedSpeed;
  double maxXOffset = 0;  ///< How far bubbles go on beyond the end of the bar.
  double maxYOffset = 0;
  double percentage = 0;  ///< The dial's charge.
  double maxRadius = 0;   ///< Squared distances: where bubbles end, and where they start to fade.
  double fadeRad = 0;
};

/// One particle emitter. Drive it with update() or let it run with autoEmit(). Its particles go
/// when it is destroyed, so keep a self-running one until it isSpent().
class FizzParticles {
public:
  struct Options {
    ParticleMode mode = ParticleMode::horz;
    Ref<Group> group;               ///< By default, and always for spray and trail, the root.
    Ref<DisplayObject> refObject;   ///< The bar's fill, or the can.
    Ref<DisplayObject> areaObject;  ///< The whole bar.
    Vec2 position;
    Vec2 anchor{0.5, 0.5};  ///< Of a bar's container.
  };

  FizzParticles(const Context& context, Options options);
  ~FizzParticles();

  /// Emits at most one burst and moves every particle one step.
  void update(Milliseconds delta, const ParticleParams& params = {});

  /// Updates every frame until the last particle has gone.
  void autoEmit();
  void stopAutoEmit() { running_.cancel(); }
  /// The particles alive finish their course.
  void stopCreating() { canCreate_ = false; }
  void clear();

  /// Nothing is alive and nothing more will come.
  bool isSpent() const { return particles_.empty() && !canCreate_; }
  int liveCount() const { return static_cast<int>(particles_.size()); }
  /// What clips a bar's bubbles; empty in the other modes.
  const Ref<Container>& getContainer() const { return container_.ref(); }

private:
  struct Particle {
    Ref<Image> image;
    double angle = 0;  ///< Of its course, clockwise from straight up.
    Vec2 speed;        ///< What a step along that course covers, across and up.
    Vec2 barStart;     ///< Where its bar begins in the container.
    double speedMultiplier = 1;
    double rotationSpeed = 0;
  };

  Group& layer() const;
  void dropRemoved();

  void burst(std::optional<int> openingIndex, const ParticleParams& params);
  std::optional<Particle> makeParticle(std::optional<int> openingIndex,
                                       const ParticleParams& params);
  Particle makeBarBubble(std::optional<int> openingIndex);
  Particle makeSprayBubble(std::optional<int> openingIndex);
  Particle makeConfetti();
  Particle makeSpark();
  Ref<Image> addBubble(Group& parent, double sizeFactor, Vec2 position);

  /// Each gives false once the particle has ended.
  bool move(Particle& particle, const ParticleParams& params) const;
  bool moveAlongBar(Particle& particle, const ParticleParams& params) const;
  bool moveOutOfDial(Particle& particle, const ParticleParams& params) const;

  const Context& context_;
  Options options_;
  Vec2 span_;
  Milliseconds interval_;
  Milliseconds clock_{};
  double baseSpeed_ = 2;
  bool canCreate_ = true;
  bool hasEmitted_ = false;
  Owned<Container> container_;
  std::vector<Particle> particles_;
  Task running_;
  Scope scope_;
};

}  // namespace vantoro
