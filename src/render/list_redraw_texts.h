#pragma once

#include <string_view>

// The status texts of the function list's redraw, shown beside its progress bar.
namespace plotvik::list_redraw_texts {

inline constexpr std::string_view kDrawing = " Vykresluji ";
inline constexpr std::string_view kDone = " Hotovo ";

} // namespace plotvik::list_redraw_texts
