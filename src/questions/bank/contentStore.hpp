#pragma once

#include <string>

#include "platform/core/time.hpp"

namespace vantoro {

class Scope;
struct Context;

/// Where the content store keeps a file that belongs to the edition's questions.
std::string questionDataPath(const Context& context, const std::string& file);

/// Fetches the list of loose question pictures, then each picture in the language in use, each
/// request given `timeout`. Nothing is reported, and a name that is not a plain picture's is passed
/// over.
void fetchQuestionPictures(const Context& context, Scope& scope, Milliseconds timeout);

}  // namespace vantoro
