#pragma once

#include <functional>
#include <string>

#include "player/tables/creditData.hpp"
#include "questions/community/communityPopup.hpp"

namespace vantoro {

struct CommunityInfo;
struct QuestionModules;

/// How long the recharge needs to reach the cap, as "01:59:48".
std::string timeToFullEnergy(const CreditData& creditData, int credits, RechargeTime now);

/// Offers the community questions, or an advert, to a player who wants more energy.
class UgcPopUp : public CommunityPopup {
public:
  explicit UgcPopUp(const QuestionModules& game);

  void open(const std::function<void(bool wantsCommunity)>& onClose);

private:
  void offerAdvert() const;

  const QuestionModules& game_;
};

enum class UgcChoice { none, round, submit };

/// Asks whether to answer a round of community questions or to write one.
class UgcChoicePopup : public CommunityPopup {
public:
  explicit UgcChoicePopup(const Context& context) : CommunityPopup(context), context_(context) {}

  void open(const std::function<void(UgcChoice)>& onChoice, const CommunityInfo& info);

private:
  /// Writing needs a connection and the social network; the player is told which is missing.
  void whenAbleToWrite(std::function<void()> action);

  const Context& context_;
};

class UgcResultsPopup : public CommunityPopup {
public:
  explicit UgcResultsPopup(const Context& context) : CommunityPopup(context) {}

  void open(const std::function<void(bool isConfirmed)>& onClose, int communityScore,
            int roundScore);
};

}  // namespace vantoro
