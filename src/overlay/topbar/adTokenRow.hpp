#pragma once

#include "overlay/topbar/headerItems.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Progress;

/// The advert tokens, each over one socket of the energy bar. They keep the places that they had
/// when the bar was built.
class AdTokenRow {
public:
  AdTokenRow(const Context& context, const Progress& progress, Ads& ads, Group& parent,
             const Numbered<Ref<Image>>& tokens, TokenShards& shards);

  /// Shows those that have recharged and stand on an energy token, once enough seats are filled.
  void update();
  Numbered<ShownAdToken> list() const;
  void redeem(int index);
  void rechargeAll();

private:
  struct Token {
    int pos = 1;
    EpochTime time;
    Ref<Image> image;
    Ref<Image> energyToken;  // Empty for a position that the bar lacks.
  };

  bool isDue(const Token& token) const;

  const Context& context_;
  const Progress& progress_;
  Ads& ads_;
  TokenShards& shards_;
  Numbered<Token> tokens_;
  Scope scope_;
};

}  // namespace vantoro
