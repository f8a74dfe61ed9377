#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/gameDriver.hpp"

// A game stopped dead at a change to its files, and started again on what the stop left.

namespace vantoro {

/// Name to contents; a name may lead into folders ("images/logo.png").
using Documents = std::map<std::string, std::string>;

/// Every file of the documents directory, those in its folders and the drafts beside them too.
Documents documentsOnDisk(const GameDriver& game);

/// The documents directory as a stop would leave it before each change to a file while `play`
/// runs, with the state before `play` first and the one after it last. A stop before a write leaves
/// the file's draft beside it, cut short, as one between the draft's writing and its rename would.
/// A sync matters only to a power cut: a process that is stopped dead loses nothing that it wrote.
std::vector<Documents> stopsDuring(GameDriver& game, const std::function<void()>& play);

/// For another game, which starts on these files at the first one's time.
TestOptions startingOn(Documents documents, const GameDriver& earlier);

/// The seats filled, in the counter and the top bar, and the rows' counts are those of the answers.
void expectCountersAgree(const GameDriver& game);
/// Each filled row and block is marked so, and the host sits once in each such block.
void expectMilestonesAgree(const GameDriver& game);

}  // namespace vantoro
