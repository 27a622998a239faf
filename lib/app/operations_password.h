// The company's operations password, asked before operations that can
// destroy data. It is typed in the line editor's secret mode and compared
// exactly; the shared edit buffer is wiped before and after, so the
// password can never be recalled onto the screen by a later field.
#pragma once

namespace app {

struct [[nodiscard]] PasswordAnswer {
  int key = 0;           // the key that ended the field
  bool matches = false;  // false also after Esc
};

// Edits the password at (x, y) with the mask and compares it with the
// company record's operations password.
PasswordAnswer ask_operations_password(int x, int y, const char* mask);

}  // namespace app
