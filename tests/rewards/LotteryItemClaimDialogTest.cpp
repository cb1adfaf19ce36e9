// The prize pop-up: shown with the prize, hidden and followed up on claim; callers without one grant at once.
#include "rewards/lottery/LotteryItemClaimDialog.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

class ClaimDialogTest : public engine::testing::RuntimeFixture {
 protected:
  // A dialog with one icon and a description, made in this frame (its first frame not run yet).
  LotteryItemClaimDialog* MakeDialog() {
    auto* root = engine::GameObject::Create("ClaimDialog");
    auto* dialog = root->AddComponent<LotteryItemClaimDialog>();
    auto* icon = engine::GameObject::Create("Icon");
    icon->transform()->SetParent(root->transform(), false);
    dialog->icons.emplace_back(icon->AddComponent<engine::Image>());
    auto* info = engine::GameObject::Create("Info");
    info->transform()->SetParent(root->transform(), false);
    dialog->infoText = engine::Ref<engine::Text>(info->AddComponent<engine::Text>());
    return dialog;
  }
  static std::shared_ptr<engine::UITexture> Sprite(float w, float h) {
    return engine::Sprite::Create(nullptr, engine::Rect{0, 0, w, h}, {0.5f, 0.5f});
  }
};

TEST_F(ClaimDialogTest, ItHidesOnItsFirstFrameUnlessShownBefore) {
  LotteryItemClaimDialog* idle = MakeDialog();
  LotteryItemClaimDialog* shown = MakeDialog();
  shown->ShowClaimDialog(nullptr, "500 coins", nullptr);
  Step(2);
  EXPECT_FALSE(idle->gameObject()->activeSelf());
  EXPECT_TRUE(shown->gameObject()->activeSelf()) << "shown in the frame it was made";
  EXPECT_EQ(shown->infoText->text, "500 coins");
}

TEST_F(ClaimDialogTest, ClaimingHidesThenRunsTheFollowUpOfTheLastShow) {
  LotteryItemClaimDialog* dialog = MakeDialog();
  Step();
  int shows = 0;
  dialog->showClaimAdditionAction.AddListener([&] { ++shows; });
  std::vector<std::string> order;
  dialog->onClaimAdditionAction.AddListener([&] { order.push_back("claimed"); });
  const auto first = Sprite(64, 48);
  dialog->ShowClaimDialog(first, "first", [&] { order.push_back("first"); });
  EXPECT_EQ(dialog->icons[0]->sprite, first);
  // No icon keeps the previous prize's; the new follow-up replaces the old one.
  dialog->ShowClaimDialog(nullptr, "second", [&] {
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "hidden before the follow-up runs";
    order.push_back("second");
  });
  EXPECT_EQ(dialog->icons[0]->sprite, first);
  EXPECT_EQ(shows, 2);
  dialog->OnClaim();
  EXPECT_EQ(order, (std::vector<std::string>{"claimed", "second"}));
}

TEST_F(ClaimDialogTest, WithoutADialogTheFollowUpRunsAtOnce) {
  int runs = 0;
  LotteryItemClaimDialog::ShowClaimDialog(nullptr, nullptr, "500 coins", [&] { ++runs; });
  EXPECT_EQ(runs, 1);
  LotteryItemClaimDialog::ShowClaimDialog(nullptr, nullptr, "no follow-up", nullptr);
}

}  // namespace
