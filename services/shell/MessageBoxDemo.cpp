/*
 * Tries out the message box from scene buttons, one per form. Each choice opens a follow-up tip
 * from inside its callback, and as the box is never closed here, that tip replaces the question in
 * the same box.
 */
#include "services/shell/MessageBoxDemo.h"

#include "services/shell/MessageBox.h"

void MessageBoxDemo::Reflect(engine::TypeInfo& t) {
  t.Method("ShowOkTip", &MessageBoxDemo::ShowOkTip)
      .Method("ShowYesNo", &MessageBoxDemo::ShowYesNo)
      .Method("ShowOption", &MessageBoxDemo::ShowOption)
      .Method("ShowMessage", &MessageBoxDemo::ShowMessage);
}

void MessageBoxDemo::ShowOkTip() {
  MessageBox::ShowTip("this is a tip!", "Get it", [] { MessageBox::ShowTip("You click Ok", "Get it", nullptr); });
}

void MessageBoxDemo::ShowYesNo() {
  MessageBox::ShowYesNoDialog(
      "Do you want to have a test!", "Yes", [] { MessageBox::ShowTip("You click Yes", "Get it", nullptr); }, "No",
      [] { MessageBox::ShowTip("You click No", "Get it", nullptr); });
}

void MessageBoxDemo::ShowOption() {
  // The last callback is what makes the cancel button appear.
  MessageBox::ShowOptions(
      "Which one would you choose?", "Die", [] { MessageBox::ShowTip("You choose Die", "Get it", nullptr); }, "Live",
      [] { MessageBox::ShowTip("You choose Live", "Get it", nullptr); },
      [] { MessageBox::ShowTip("You just give up!", "Get it", nullptr); });
}

// Without a callback, tapping "Get it" runs nothing and leaves the tip on screen.
void MessageBoxDemo::ShowMessage(const std::string& text) { MessageBox::ShowTip(text, "Get it", nullptr); }
