/*
 * Sorts what is drawn into batches by material without changing what ends up on top. A coarse grid
 * remembers the last batch in each cell, and batchFor searches for a matching batch from the
 * highest number under the new area onwards. begin must come first, since it sets up the grid and
 * the entries at index 0 that materials refer to by default. Textures used by batches, clips and
 * uniforms are kept alive until the next begin.
 */
#include "platform/render/pass.hpp"

namespace vantoro {
namespace {

constexpr double cellsAlongLongSide = 144;
// Keeps cells from getting needlessly fine on small surfaces: 256 pixels give 32 cells of 8
// pixels, not 144 of 1.8.
constexpr double minCellPixels = 8;
constexpr int longRun = 100;

bool encloses(const Bounds& outer, const Bounds& inner) {
  constexpr double tolerance = 0.01;
  return outer.xMin <= inner.xMin + tolerance && outer.yMin <= inner.yMin + tolerance &&
         outer.xMax >= inner.xMax - tolerance && outer.yMax >= inner.yMax - tolerance;
}

}  // namespace

void Batch::addQuad(const std::array<Vertex, 4>& corners) {
  for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
}

void Batch::addMesh(std::span<const Vertex> points, std::span<const Index> triangles) {
  for (const Index point : triangles) vertices.push_back(points[point]);
}

void Pass::begin(std::shared_ptr<Texture> target, Vec2 pixelSize, Color background) {
  target_ = std::move(target);
  background_ = background;
  clips_.assign(1, {{0, 0, pixelSize.x, pixelSize.y}});
  uniforms_.assign(1, {});
  kept_.clear();
  largestSprite_ = 0;
  cellsPerPixel_ =
      1 / std::max(std::max(pixelSize.x, pixelSize.y) / cellsAlongLongSide, minCellPixels);
  // The extra column and row take coordinates exactly on the far edge, which cellsOf allows.
  columns_ = static_cast<int>(pixelSize.x * cellsPerPixel_) + 1;
  grid_.resize(columns_ * (static_cast<std::size_t>(pixelSize.y * cellsPerPixel_) + 1));
  isSealed_ = false;
  dropBatches();
}

std::size_t Pass::seal() {
  // Everything that follows lies over every batch so far, so none of them takes it.
  std::ranges::fill(grid_, static_cast<std::uint32_t>(batchCount_));
  unmarked_.clear();
  runLength_ = 0;
  isSealed_ = true;
  return batchCount_;
}

void Pass::dropBatches() {
  // Only the count goes back. The batches stay in the vector so that openBatch can reuse the
  // memory of their vertices.
  batchCount_ = 0;
  std::ranges::fill(grid_, 0);
  unmarked_.clear();
  runLength_ = 0;
}

void Pass::cover(const Bounds& area, int clip) {
  const Bounds& surface = clips_.front().box;
  // After a seal the earlier batches may already have been drawn, so they must stay. A clip that
  // cuts into the surface would also let them show. The call has to precede the covering thing's
  // own batchFor, or that would be dropped too.
  if (isSealed_ || !encloses(area, surface)) return;
  if (!clips_[clip].masks.empty() || !encloses(clips_[clip].box, surface)) return;
  dropBatches();
  background_.reset();
}

Batch& Pass::batchFor(Material material, const Bounds& area) {
  const ClipRegion& clip = clips_[material.clip];
  const Bounds shown = intersection(area, clip.box);
  if (!clip.masks.empty()) {
    // A mask can let what is behind show through, so blending is needed even for an opaque
    // picture.
    material.isOpaque = false;
  } else if (material.clip != 0 && encloses(clip.box, area)) {
    // A clip that cuts nothing off is dropped from the material, so things in different containers
    // can share a batch.
    material.clip = 0;
  }
  const auto takes = [&](const Batch& batch) { return batch.material == material; };
  // Joining the last batch never breaks the order, so the grid need not be read and marking it can
  // wait.
  if (runLength_ >= longRun && takes(batches_[batchCount_ - 1])) {
    unmarked_.push_back(shown);
    return batches_[batchCount_ - 1];
  }
  // The grid is about to be read, so the postponed areas go in first. No batch was opened during
  // the run, so the last one is still theirs.
  for (const Bounds& earlier : unmarked_) mark(cellsOf(earlier), batchCount_ - 1);
  unmarked_.clear();

  const Cells cells = cellsOf(shown);
  const std::size_t countBefore = batchCount_;
  // The topmost batch itself may match, as things within a batch keep their order. With chairs in
  // batch 0 and labels in 1, a chair over a label starts at 1 and opens batch 2, while one on
  // untouched cells joins 0.
  std::size_t index = topmostIn(cells);
  while (index < batchCount_ && !takes(batches_[index])) ++index;
  if (index >= batchCount_) index = openBatch(material);
  mark(cells, index);
  runLength_ = index + 1 == batchCount_ && batchCount_ == countBefore ? runLength_ + 1 : 0;
  return batches_[index];
}

std::size_t Pass::openBatch(const Material& material) {
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_];
  batch.material = material;
  batch.vertices.clear();
  // The material holds a plain pointer, which this keeps valid.
  keep(material.picture.texture);
  return batchCount_++;
}

Pass::Cells Pass::cellsOf(const Bounds& area) const {
  const Vec2 size = pixelSize();
  // Written so that a coordinate that is not a number gives cell 0.
  const auto cell = [this](double pixel, double side) {
    // Cells are coarse, so things that merely come close count as overlapping. That can cost a
    // batch but not the order.
    return pixel > 0 ? static_cast<int>(std::min(pixel, side) * cellsPerPixel_) : 0;
  };
  return {cell(area.xMin, size.x), cell(area.yMin, size.y), cell(area.xMax, size.x),
          cell(area.yMax, size.y)};
}

std::size_t Pass::topmostIn(const Cells& cells) const {
  std::uint32_t topmost = 0;
  for (std::ptrdiff_t row = cells.top; row <= cells.bottom; ++row) {
    const std::uint32_t* line = grid_.data() + row * columns_;
    for (int column = cells.left; column <= cells.right; ++column) {
      topmost = line[column] > topmost ? line[column] : topmost;
    }
  }
  return topmost;
}

void Pass::mark(const Cells& cells, std::size_t batch) {
  for (std::ptrdiff_t row = cells.top; row <= cells.bottom; ++row) {
    std::uint32_t* line = grid_.data() + row * columns_;
    for (int column = cells.left; column <= cells.right; ++column) {
      // Needs no comparison, because batchFor never passes a lower number than these cells hold.
      line[column] = static_cast<std::uint32_t>(batch);
    }
  }
}

int Pass::addClip(ClipRegion clip) {
  for (const ClipRegion::Mask& mask : clip.masks) keep(mask.picture.texture);
  clips_.push_back(std::move(clip));
  return static_cast<int>(clips_.size()) - 1;
}

int Pass::addUniforms(const Uniforms& uniforms) {
  keep(uniforms.normals.texture);
  uniforms_.push_back(uniforms);
  return static_cast<int>(uniforms_.size()) - 1;
}

void Pass::keep(Texture* texture) {
  // Null stands for a plain colour or a mask without a picture. Any other texture must already be
  // owned by a shared_ptr, or shared_from_this throws.
  if (texture) kept_.push_back(texture->shared_from_this());
}

}  // namespace vantoro
