/*
 * Turns file names into shared Textures by two routes. A resource is measured once, remembered
 * with the variant chosen for the current suffix, and given a Texture that is made from its path;
 * a picture from another directory is read at each request and matched by a digest of its bytes.
 * The library mostly holds textures weakly, so they live as long as their users, while preloads
 * and cached sheets keep theirs alive. Pictures decoded ahead come from a worker thread or through
 * adopt(), and wait in ahead_ until a read with the same digest takes them.
 */
#include "platform/display/pictureLibrary.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/core/log.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

constexpr std::size_t headerBytes = 1024;
/// A picture from outside keeps its size, but no more pixels than this along a side.
constexpr int maxOutsiderSide = 2048;

std::string_view stemOf(std::string_view file) {
  return file.substr(0, file.rfind('.'));
}

// The table counts in pixels of the packed picture. A frame 50 wide at x 100 of a texture 200 wide
// covers shares 0.5 to 0.75, and at scale 0.5 an untrimmed width of 100 becomes a size of 200.
SheetFrame readFrame(const Json& frame, const std::shared_ptr<Texture>& texture, double scale) {
  const auto pair = [&](std::string_view across, std::string_view down) {
    return Vec2(frame[across].numberOr(0), frame[down].numberOr(0));
  };
  const Vec2 size = pair("width", "height");
  const auto shareOf = [&](Vec2 whole, Vec2 corner) {
    return Bounds{corner.x / whole.x, corner.y / whole.y, (corner.x + size.x) / whole.x,
                  (corner.y + size.y) / whole.y};
  };
  Vec2 untrimmed = pair("sourceWidth", "sourceHeight");
  // A table without source sizes means an untrimmed frame, whose target is then the whole picture.
  if (untrimmed.x <= 0 || untrimmed.y <= 0) untrimmed = size;
  return SheetFrame({frame["name"].stringOr(),
                     untrimmed / scale,
                     {texture, shareOf(texture->pixelSize(), pair("x", "y")),
                      shareOf(untrimmed, pair("sourceX", "sourceY"))}});
}

/// Null when the bytes are not a picture. Safe on any thread.
std::shared_ptr<Texture> outsiderTexture(std::string_view bytes) {
  Pixels pixels = Pixels::decode(bytes);
  if (pixels.empty()) return nullptr;
  // Taken before the halving, so the texture still reports its full size: 5000 by 3000 is halved
  // twice to 1250 by 750 pixels but keeps measuring 5000 by 3000.
  const Vec2 size(pixels.width, pixels.height);
  while (std::max(pixels.width, pixels.height) > maxOutsiderSide) pixels = pixels.halved();
  return std::make_shared<Texture>(std::move(pixels), size);
}

}  // namespace

/// One thread that runs its jobs in the order they came. What is still waiting when it goes is
/// dropped; the job in hand is finished first.
class PictureLibrary::Decoder {
public:
  Decoder() : thread_([this](const std::stop_token& stop) { run(stop); }) {}
  // The join is the jthread's own: thread_ is destroyed before the queue, the condition and the
  // mutex that it uses.
  ~Decoder() {
    thread_.request_stop();
    wake_.notify_one();
  }

  void post(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

private:
  void run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
      const std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      // The job runs without the lock, so post() need not wait for a picture to be decoded. The
      // lock is taken again because the wait needs it held.
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;  // Declared last: it starts once the rest is there.
};

std::shared_ptr<PictureAhead> PictureAhead::decode(std::string_view bytes) {
  auto texture = outsiderTexture(bytes);
  if (!texture) return nullptr;
  texture->finishDecoding();
  std::promise<Result> decoded;
  // The standard gives a string and a string_view of the same characters the same hash, so this
  // digest can match the one that readOutsider() takes of a string.
  decoded.set_value({std::hash<std::string_view>()(bytes), std::move(texture)});
  auto ahead = std::make_shared<PictureAhead>();
  ahead->result_ = decoded.get_future().share();
  return ahead;
}

std::shared_ptr<Texture> PictureAhead::texture() const {
  // Blocks until the decoding is over; ask isDecoded() first where waiting would hurt.
  return result_.get().texture;
}

bool PictureAhead::isDecoded() const {
  return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PictureLibrary::PictureLibrary(Files& files, Log& log) : files_(files), log_(log) {}

// Defined here because the header only declares Decoder, and destroying the unique_ptr needs the
// whole type.
PictureLibrary::~PictureLibrary() = default;

void PictureLibrary::setSuffix(std::string suffix) {
  if (suffix == suffix_) return;
  suffix_ = std::move(suffix);
  // Entries name the variant chosen for the old suffix, and sheets hold its textures, so both are
  // found anew. Textures already handed out live on with their holders.
  resources_.clear();
  sheets_.clear();
}

void PictureLibrary::setPrefetching(bool isOn) {
  isPrefetching_ = isOn;
  if (!isOn) return;
  for (const auto& [file, found] : resources_) {
    if (!found) continue;
    if (const auto texture = found->texture.lock()) texture->prefetch();
  }
}

std::optional<Vec2> PictureLibrary::measure(std::string_view file) const {
  const Descriptor stream = openDiskFile(files_.path(file, Directory::resources));
  if (!stream) return std::nullopt;
  std::string header(headerBytes, '\0');
  const ssize_t count = pread(stream.number(), header.data(), headerBytes, 0);
  header.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
  // A JPEG may carry long segments ahead of its size, so when the header is not enough the whole
  // file is tried.
  if (const auto size = Pixels::measure(header)) return size;
  return Pixels::measure(files_.read(file, Directory::resources).value_or(""));
}

PictureLibrary::Resource* PictureLibrary::resource(std::string_view file) {
  auto entry = resources_.find(file);
  if (entry == resources_.end()) {
    // The entry goes in before measuring, so a missing file is remembered as well and not looked
    // for again until the suffix changes.
    entry = resources_.emplace(file, std::nullopt).first;
    if (const auto size = measure(file)) {
      std::string variant(file);
      variant.insert(stemOf(file).size(), suffix_);
      const auto pixelSize = suffix_.empty() ? std::nullopt : measure(variant);
      entry->second = {pixelSize ? variant : std::string(file), pixelSize.value_or(*size), *size};
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

std::shared_ptr<Texture> PictureLibrary::find(std::string_view file, Directory directory) {
  if (directory != Directory::resources) return readOutsider(file, directory);
  Resource* found = resource(file);
  if (!found) return nullptr;
  auto texture = found->texture.lock();
  if (!texture) {
    texture = std::make_shared<Texture>(files_.path(found->variant, Directory::resources),
                                        found->pixelSize, found->size);
    found->texture = texture;
  }
  // The caller now holds the texture, so the preload's own hold ends here and the texture can go
  // once its last user does.
  found->preloaded.reset();
  if (isPrefetching_) texture->prefetch();
  return texture;
}

std::shared_ptr<Texture> PictureLibrary::require(std::string_view file, Directory directory) {
  if (file.empty()) return nullptr;
  auto texture = find(file, directory);
  if (!texture && directory == Directory::resources) log_.missingContent("picture", file);
  return texture;
}

std::optional<Vec2> PictureLibrary::size(std::string_view file, Directory directory) {
  if (directory == Directory::resources) {
    const Resource* found = resource(file);
    return found ? std::optional(found->size) : std::nullopt;
  }
  // An outsider has to be decoded to be measured, and the result is forgotten again unless someone
  // holds it.
  const auto texture = readOutsider(file, directory);
  return texture ? std::optional(texture->size()) : std::nullopt;
}

void PictureLibrary::preload(std::string_view file) {
  if (auto texture = require(file, Directory::resources)) {
    // This must follow require(), whose find() clears `preloaded`. The entry is there, since a
    // texture was found.
    resource(file)->preloaded = std::move(texture);
  }
}

std::shared_ptr<const PictureAhead> PictureLibrary::decodeAhead(std::string_view file,
                                                                Directory directory) {
  std::erase_if(ahead_, [](const auto& entry) { return entry.second.expired(); });
  std::pair<std::string, Directory> key{std::string(file), directory};
  if (auto known = ahead_[key].lock()) return known;
  auto ahead = std::make_shared<PictureAhead>();
  // Shared because std::function needs a job that can be copied, which a promise cannot.
  auto promise = std::make_shared<std::promise<PictureAhead::Result>>();
  ahead->result_ = promise->get_future().share();
  if (!decoder_) decoder_ = std::make_unique<Decoder>();
  // The path is worked out on the calling thread, and the job captures nothing of the library.
  decoder_->post([promise, path = files_.path(file, directory)] {
    PictureAhead::Result result;
    if (const auto bytes = readDiskFile(path)) {
      result = {std::hash<std::string>()(*bytes), outsiderTexture(*bytes)};
      if (result.texture) result.texture->finishDecoding();
    }
    // Set for a missing or broken file too, with a null texture, so that whoever waits is
    // released.
    promise->set_value(std::move(result));
  });
  ahead_[key] = ahead;
  return ahead;
}

void PictureLibrary::adopt(std::string_view file, Directory directory,
                           std::shared_ptr<const PictureAhead> ahead) {
  if (!ahead) return;
  std::erase_if(ahead_, [](const auto& entry) { return entry.second.expired(); });
  // Held weakly: the caller must keep `ahead` until find() has taken the picture, or it is decoded
  // again.
  ahead_[{std::string(file), directory}] = ahead;
}

std::shared_ptr<Texture> PictureLibrary::takeAhead(const std::pair<std::string, Directory>& key,
                                                   std::size_t digest) {
  const auto found = ahead_.find(key);
  if (found == ahead_.end()) return nullptr;
  const std::shared_ptr<const PictureAhead> ahead = found->second.lock();
  // An entry serves one read, whether or not its bytes match.
  ahead_.erase(found);
  if (!ahead) return nullptr;
  // Waits if the worker has not finished this picture.
  const PictureAhead::Result& result = ahead->result_.get();
  return result.digest == digest ? result.texture : nullptr;
}

std::shared_ptr<Texture> PictureLibrary::readOutsider(std::string_view file, Directory directory) {
  const auto bytes = files_.read(file, directory);
  if (!bytes) return nullptr;
  // Must come before the entry below is made: a new one has no texture yet, so the sweep would
  // erase it and leave `known` dangling.
  std::erase_if(outsiders_, [](const auto& entry) { return entry.second.texture.expired(); });
  const std::pair<std::string, Directory> key{std::string(file), directory};
  Outsider& known = outsiders_[key];
  const std::size_t digest = std::hash<std::string>()(*bytes);
  // Unchanged bytes share the texture in use, while changed ones get a new texture and leave the
  // old to its holders.
  if (auto texture = known.texture.lock(); texture && known.digest == digest) return texture;

  // A file rewritten since it was decoded ahead is decoded again.
  auto texture = takeAhead(key, digest);
  if (!texture) texture = outsiderTexture(*bytes);
  if (!texture) return nullptr;
  known = {digest, texture};
  return texture;
}

std::shared_ptr<const ImageSheet> PictureLibrary::sheet(std::string_view file) {
  if (const auto known = sheets_.find(file); known != sheets_.end()) return known->second;

  std::vector<SheetFrame> frames;
  if (const auto texture = require(file, Directory::resources)) {
    const std::string tableFile = std::string(stemOf(resource(file)->variant)) + ".json";
    const Json table = Json::parseOrNull(files_.read(tableFile, Directory::resources).value_or(""));
    const double scale = table["scale"].numberOr(1);
    // Sizes are divided by the scale, so a table with zero or less yields no frames and is logged
    // below.
    if (scale > 0) {
      for (const Json& frame : table["frames"].items()) {
        frames.push_back(readFrame(frame, texture, scale));
      }
    }
    if (frames.empty()) log_.missingContent("sheet", tableFile);
  }
  auto loaded = std::make_shared<const ImageSheet>(std::string(file), std::move(frames), log_);
  // Empty sheets are kept too, so a missing one is logged once and not at every request.
  sheets_.emplace(file, loaded);
  return loaded;
}

}  // namespace vantoro
