#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/material.hpp"

namespace vantoro {

/// The triangles of one draw call, three vertices to each, or its sprites, one vertex to each. A
/// software rasteriser draws a list of triangles faster than the same triangles through an index,
/// though it holds half as many vertices again.
struct Batch {
  /// A corner of a mesh's triangle, counted among the mesh's points.
  using Index = std::uint16_t;

  /// Corners go round the quad.
  void addQuad(const std::array<Vertex, 4>& corners);
  /// `triangles` count from the first of `points`.
  void addMesh(std::span<const Vertex> points, std::span<const Index> triangles);

  std::size_t triangleCount() const {
    return material.shading == Shading::sprite ? 2 * vertices.size() : vertices.size() / 3;
  }

  Material material;
  std::vector<Vertex> vertices;
};

/// Everything that is drawn on one surface, in as few batches as it allows.
///
/// Things are handed in back to front. Each joins the earliest batch of its material that comes
/// after everything it overlaps, so rows of chairs, people and labels need a few draw calls
/// although they alternate in the display list.
class Pass {
public:
  /// The most points that one mesh can have.
  static constexpr std::size_t maxVertices = 1 << 16;

  /// Empties the pass but keeps its memory. A null target is the window.
  void begin(std::shared_ptr<Texture> target, Vec2 pixelSize, Color background);
  /// Lets whole, upright, square pictures up to `side` pixels be drawn as points, which costs a
  /// sixth of the vertices and spares the seam between two triangles. Only where the rows run up,
  /// as on the window, does a point show its picture the right way up.
  void allowSprites(double side) { largestSprite_ = side; }
  double largestSprite() const { return largestSprite_; }

  /// The batch that takes what is drawn within `area`; good until the next call.
  Batch& batchFor(Material material, const Bounds& area);
  /// Announces that the next thing drawn is opaque all over `area`. If it hides the whole surface,
  /// everything before it is dropped, unless the pass was sealed.
  void cover(const Bounds& area, int clip);
  /// Keeps what comes next out of the batches so far, so that those can be drawn, and the surface
  /// copied, before the rest. Gives their number.
  std::size_t seal();

  int addClip(ClipRegion clip);
  int addUniforms(const Uniforms& uniforms);

  const std::shared_ptr<Texture>& target() const { return target_; }
  Vec2 pixelSize() const { return clips_.front().box.size(); }
  /// None when nothing of it would show.
  const std::optional<Color>& background() const { return background_; }
  std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }
  const ClipRegion& clip(int index) const { return clips_[index]; }
  const Uniforms& uniforms(int index) const { return uniforms_[index]; }

private:
  struct Cells {
    int left, top, right, bottom;  // All included.
  };

  Cells cellsOf(const Bounds& area) const;
  std::size_t topmostIn(const Cells& cells) const;
  void mark(const Cells& cells, std::size_t batch);
  std::size_t openBatch(const Material& material);
  void dropBatches();
  void keep(Texture* texture);

  std::shared_ptr<Texture> target_;
  std::optional<Color> background_;
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
  bool isSealed_ = false;
  std::vector<ClipRegion> clips_;
  std::vector<Uniforms> uniforms_;
  std::vector<std::shared_ptr<Texture>> kept_;  // Objects may go between building and drawing.
  double largestSprite_ = 0;

  // For each cell of a coarse grid, the last batch that draws in it.
  std::vector<std::uint32_t> grid_;
  int columns_ = 0;
  double cellsPerPixel_ = 1;
  // A long run of things that go into the last batch, such as particles, skips the grid. It is
  // marked only if something else follows.
  std::vector<Bounds> unmarked_;
  int runLength_ = 0;
};

}  // namespace vantoro
