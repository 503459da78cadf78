/*
 * Runs the wrapping of an item as one tween sequence and keeps the closed bags in a pool. Play
 * reserves a closed bag under the id of the item's object, then the sequence raises the item,
 * drops it into the open bag and passes the closed bag over to the guest. Release undoes the
 * wrapping and gives the bag back, while Kill also stops the sequence. The two open bag props, the
 * sequence and the saved position are shared from one Play to the next; the closed bags belong to
 * single items.
 */
#include "game/store/facilities/CounterAnimPlayer.h"

#include "engine/camera/Constraints.h"
#include "engine/core/Fields.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/interface/sound/SoundManager.h"
#include "game/util/Flourish.h"

namespace Tolvane {
namespace {

// Limits the bags lying idle, not those in use: with 99 in the pool a released bag is kept, with
// 100 it is destroyed.
constexpr std::size_t kMostIdleBags = 100;

// From 0, on the counter, to 1, in the guest's hands.
void HandOver(engine::ParentConstraint& bag, float progress) {
  // Source 0 is the counter and source 1 the item, in the order that CloseBag writes them, so
  // CloseBag has to run first. The weights add up to 1: a progress of 0.25 gives 0.75 and 0.25.
  bag.sources.at(0).weight = 1 - progress;
  bag.sources.at(1).weight = progress;
}

}  // namespace

ENGINE_REGISTER(CounterAnimPlayer);

void CounterAnimPlayer::Describe(engine::Fields<CounterAnimPlayer>& fields) {
  ENGINE_FIELDS(fields, PaperBagDefaultInstance, PaperBagOpenInstance, PutInBagParticle, PaperBagClosePrefab);
}

void CounterAnimPlayer::OnWake() { HideOpenBags(); }

void CounterAnimPlayer::Play(Pickable& pickable, float duration) {
  const engine::Ref item = &pickable.GetObject();
  // Without this test a second bag would overwrite the entry of the first, which could then no
  // longer be found and returned to the pool.
  if (PickableToPaperBagClose.contains(item->Id())) return Release(pickable);

  // Entered before the sequence starts, so that Release and Kill find the bag even while the item
  // is still on its way into it.
  const Bag bag = PickableToPaperBagClose[item->Id()] = TakeClosedBag();
  // Comes before the Add so that an item played again does not gather a second handler.
  pickable.OnRelease.Remove(*this);
  pickable.OnRelease.Add(*this, [this, &pickable] { Release(pickable); });
  // Read before the tweens move the item; CloseBag and Kill put it back here.
  pickableLocalPos = item->LocalPosition();

  const engine::Vec3 counterTop = GetObject().Position();
  HideOpenBags();
  PaperBagOpenInstance->SetPosition(counterTop);
  PaperBagDefaultInstance->SetPosition(counterTop);
  // Shrunk to nothing before it is shown, so that the bag grows from zero instead of flashing up
  // at full size.
  PaperBagDefaultInstance->SetLocalScale(engine::Vec3(0));
  PaperBagDefaultInstance->SetActive(true);

  // The shares 0.2, 0.2, 0.3 and 0.3 make up the whole duration, as the joined shrinking runs
  // beside the drop. With a duration of 2 the bag has grown at 0.4, the item is up at 0.8 and
  // inside at 1.4, and the handover ends at 2.
  sequence = tween::Sequence(*this)
                 .Append(tween::Scale(*PaperBagDefaultInstance, 1, 0.2f * duration))
                 .Append(tween::Move(*item, counterTop + engine::kUp, 0.2f * duration))
                 .Call([this] { OpenBag(); })
                 .Append(tween::Move(*item, counterTop, 0.3f * duration))
                 .Join(tween::Scale(*item, 0, 0.3f * duration))
                 .Call([this, item, bag] { CloseBag(*item, *bag); })
                 .Append(tween::Drive(*bag, 0.3f * duration, [bag](float progress) {
                           HandOver(*bag, progress);
                         }).Ease(tween::Ease::Linear));
}

void CounterAnimPlayer::OpenBag() {
  PaperBagDefaultInstance->SetActive(false);
  PaperBagOpenInstance->SetActive(true);
  SoundManager::Instance()->Play3DRandomSound("Counter", GetObject());
}

void CounterAnimPlayer::CloseBag(engine::Object& item, engine::ParentConstraint& bag) {
  PlayFlourish(PutInBagParticle);
  HideOpenBags();
  // The item has shrunk to zero by now, so its jump back to the guest goes unseen.
  item.SetLocalPosition(pickableLocalPos);
  bag.sources = {{GetObject(), 1}, {item, 0, engine::FromEuler({0, 180, 0})}};
  // Placed before it is switched on, so that a bag from the pool does not show at the place where
  // it was last used.
  bag.GetObject().SetPosition(GetObject().Position());
  bag.GetObject().SetActive(true);
}

void CounterAnimPlayer::HideOpenBags() {
  PaperBagDefaultInstance->SetActive(false);
  PaperBagOpenInstance->SetActive(false);
}

// A new bag is switched off before it is returned, like those in the pool, and stays hidden until
// CloseBag shows it.
CounterAnimPlayer::Bag CounterAnimPlayer::TakeClosedBag() {
  if (PaperBagClosePools.empty()) {
    engine::Object& bag = PaperBagClosePrefab.Instantiate();
    bag.SetActive(false);
    return bag.Add<engine::ParentConstraint>();
  }
  const Bag bag = PaperBagClosePools.back();
  PaperBagClosePools.pop_back();
  return bag;
}

void CounterAnimPlayer::Release(Pickable& pickable) {
  // Looks up and removes the entry in one step, so a second call for the same item returns at once
  // and the bag cannot enter the pool twice.
  const auto wrapped = PickableToPaperBagClose.extract(pickable.GetObject().Id());
  if (!wrapped) return;
  // The wrapping shrinks the item to zero, so it would stay invisible without this.
  pickable.GetObject().SetLocalScale(engine::Vec3(1));

  const Bag bag = wrapped.mapped();
  // Comes before the sources are cleared, because HandOver reaches into them by index.
  tween::Kill(*bag);
  bag->sources.clear();
  bag->GetObject().SetActive(false);
  if (PaperBagClosePools.size() < kMostIdleBags) {
    PaperBagClosePools.push_back(bag);
  } else {
    bag->GetObject().Destroy();
  }
}

void CounterAnimPlayer::Kill(Pickable& pickable) {
  // An item without a bag leaves the props and the sequence alone, which may be busy with another
  // item.
  if (!PickableToPaperBagClose.contains(pickable.GetObject().Id())) return;
  HideOpenBags();
  // Stopped before Release, so that no later step of the sequence touches a bag that is already
  // back in the pool.
  sequence.Kill();
  Release(pickable);
  pickable.GetObject().SetLocalPosition(pickableLocalPos);
}

}  // namespace Tolvane
