#pragma once
// The link from a missing letter to where the player gets it: the mail box, or the postman's bag when the letter's
// secret recipe is known already. Without a postman, or with the postman still out, a toast says why not.
//
//   GoToMailBox("HairInfoPanel", row.LetterClaim);
#include <string>

namespace Lumen {

// `calling` is the window the mail box returns to; a letter below 1 is none and does nothing.
void GoToMailBox(const std::string& calling, int letter);

}  // namespace Lumen
