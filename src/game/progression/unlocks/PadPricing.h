#pragma once

#include <vector>

namespace Tolvane {

// What a pad still lacks.
struct PadDebt {
  struct Goods {
    int missing = 0;
    float gemPrice = 0;  // of one unit
  };

  int MissingMoney() const { return price - paid; }

  int price = 0;
  int paid = 0;
  std::vector<Goods> goods;
};

// The diamonds that finish a pad, at least 1. One that wants only money costs `wholePadGems` by the share left to pay.
// One that wants goods costs as much as the dearest thing it lacks, money counting by the adverts that it would take.
int GemsForMoneyPad(const PadDebt& debt, float wholePadGems);
int GemsForGoodsPad(const PadDebt& debt, float gemsPerAdvert, int cashPerAdvert);

// How much of what is missing one advert is worth. Only the whole part is delivered.
float GoodsCoveredByAdvert(const PadDebt::Goods& goods, float gemsPerAdvert);

}  // namespace Tolvane
