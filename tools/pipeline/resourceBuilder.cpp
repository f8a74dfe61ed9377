/*
 * Brings the resource folder up to date with the content folder, remaking just what has changed.
 * Every output has a stamp, a hash of what it was made from, kept in a file beside the folder. A
 * run plans all jobs, settles clashes, deletes leftovers, makes the jobs that are due and saves
 * the stamps. Planning and making run in parallel, the steps between them in one thread. A failure
 * is noted in its job and the others carry on.
 */
#include "pipeline/resourceBuilder.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "pipeline/jsonFiles.hpp"
#include "pipeline/recipes.hpp"
#include "support/contentError.hpp"
#include "support/parallel.hpp"

namespace vantoro::content {
namespace {

// One source on its way through the build. A job that fails in planning keeps an empty recipe, and
// so has no outputs.
struct Job {
  Source source;
  Recipe recipe;
  std::string stamp;
  std::string error;
  bool isDue = false;
};

/// Runs a step for each job that has not failed yet, and notes failures.
void runStep(std::vector<Job>& jobs, const std::function<void(Job&)>& step) {
  forEachInParallel(jobs, [&](Job& job) {
    try {
      if (job.error.empty()) step(job);
    } catch (const std::exception& error) {
      job.error = error.what();
    }
  });
}

// The first job to claim a path keeps it; a later one gets an error, which makes runStep pass it
// over. Needs the outputs of every job, so it must follow planning.
void refuseClashes(std::vector<Job>& jobs) {
  TextTable makers;
  for (Job& job : jobs) {
    for (const std::string& output : job.recipe.outputs) {
      const auto [maker, isFirst] = makers.emplace(output, job.source.name);
      if (!isFirst) job.error = fmt::format("{} is also made from {}", output, maker->second);
    }
  }
}

class ResourceBuilder {
public:
  // Appending "" and taking the parent drops a trailing slash: "out" and "out/" both give
  // "out.stamps.json", beside the folder and not in it. The settings are held by reference and
  // must outlive the builder.
  explicit ResourceBuilder(const BuildSettings& settings)
      : settings_(settings),
        stampFile_((settings.resourceFolder / "").parent_path().string() + ".stamps.json") {
    try {
      stamps_ = parseTextTable(readFile(stampFile_));
    } catch (const ContentError&) {
      stamps_ = {};  // Without stamps everything is simply made again.
    }
  }

  BuildReport run() {
    for (Source& source : findSources(settings_.contentFolder))
      jobs_.push_back({std::move(source)});
    // Atlases take longest, so they start first.
    std::ranges::stable_partition(
        jobs_, [](const Job& job) { return job.source.kind == SourceKind::atlas; });
    create_directories(settings_.resourceFolder);

    runStep(jobs_, [this](Job& job) { plan(job); });
    refuseClashes(jobs_);
    // Must come before stamps are saved, since that replaces the old stamps, the sole record of
    // earlier outputs.
    removeStaleOutputs();
    saveStamps([](const Job& job) { return !job.isDue; });  // In case we are interrupted.
    runStep(jobs_, [this](Job& job) { make(job); });
    saveStamps([](const Job& job) { return job.error.empty(); });
    return report();
  }

private:
  void plan(Job& job) const {
    job.recipe = recipeFor(job.source, settings_.contentFolder, settings_.soundFont);
    // The tool version is part of the hash, so a new version makes everything again.
    const std::string inputs = settings_.toolVersion + job.source.name + job.recipe.ingredients;
    job.stamp = fmt::format("{:016x}", std::hash<std::string>()(inputs));
    // Due as soon as one output has no matching stamp or its file is gone; then all the outputs of
    // the job are made anew.
    job.isDue = !std::ranges::all_of(job.recipe.outputs, [&](const std::string& output) {
      const auto old = stamps_.find(output);
      return old != stamps_.end() && old->second == job.stamp &&
             exists(settings_.resourceFolder / output);
    });
  }

  void make(const Job& job) const {
    if (!job.isDue) return;
    const std::vector<std::string> files = job.recipe.make();
    for (size_t index = 0; index < files.size(); ++index) {
      writeFile(settings_.resourceFolder / job.recipe.outputs[index], files[index]);
    }
  }

  // Deletes what the last build recorded and no job lists now. As a job that failed in planning
  // lists nothing, its earlier files go too.
  void removeStaleOutputs() const {
    TextTable stale = stamps_;
    for (const Job& job : jobs_) {
      for (const std::string& output : job.recipe.outputs) stale.erase(output);
    }
    for (const auto& [output, stamp] : stale)
      std::filesystem::remove(settings_.resourceFolder / output);
  }

  // An empty stamp cannot equal a hash of 16 digits, so it marks an output to be made next time.
  // The first save gives it to every due job, the second just to failed ones. The file is written
  // only if something differs.
  void saveStamps(bool (*isUpToDate)(const Job&)) {
    TextTable stamps;
    for (const Job& job : jobs_) {
      for (const auto& output : job.recipe.outputs)
        stamps[output] = isUpToDate(job) ? job.stamp : "";
    }
    if (stamps != stamps_) writeFile(stampFile_, formatTextTable(stamps));
    stamps_ = std::move(stamps);
  }

  BuildReport report() const {
    BuildReport report;
    for (const Job& job : jobs_) {
      // Errors come first, because a failed job may be due as well. Jobs that were up to date
      // appear in neither list.
      if (!job.error.empty()) {
        report.errors.push_back(job.source.path.string() + ": " + job.error);
      } else if (job.isDue) {
        report.built.push_back(job.source.name);
      }
    }
    return report;
  }

  const BuildSettings& settings_;
  Path stampFile_;
  TextTable stamps_;  ///< By resource, the hash of what it was made from.
  std::vector<Job> jobs_;
};

}  // namespace

BuildReport buildResources(const BuildSettings& settings) {
  return ResourceBuilder(settings).run();
}

}  // namespace vantoro::content
