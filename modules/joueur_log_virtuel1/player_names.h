#pragma once
// The nicknames of the two builds of the virtual player, in list order.
namespace virtual_player_names {

inline constexpr int kCount = 200;
extern const char* const kMale[kCount];
extern const char* const kFemale[kCount];

}  // namespace virtual_player_names
