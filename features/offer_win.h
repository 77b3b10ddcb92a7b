#pragma once
// The offer of the maker's other product, shown when the attach window closes.
#include <windows.h>

#include <string>

namespace ts {

// The counter "BrindlepotAdd" under HKCU\software\wendrake\<product>, a key the
// programs never create: without it no offer is ever shown.

// True when the offer is to be shown on this exit; counts the exit.
bool ShouldShowOffer(const std::string& product);

// Sets the counter to its limit so that no further offer is shown.
void StopOffers(const std::string& product);

// The offer window "FrmBrindlepotAdd", modal over owner (may be null), centred
// on the screen. A click on the offer or on the product stops the offers,
// opens the other product's page and ends the program; closing the window
// just returns.
void ShowBrindlepotOffer(HWND owner, const std::string& product = "Tablesage");

}  // namespace ts
