// Pixels of the dialog units that the sheets show their pages in, for templates that place
// controls against a grid whose cells are whole pixels (15 twips a pixel).
#pragma once

#include <cmath>

namespace pages::sheet {

// A dialog unit of the dialog font (Liberation Sans 8 pt: 1.601 by 1.625 pixels) as the sheets
// scale it to fit the start-up preview grid (514 pixels of cells where 342 units give 547 across,
// 369 where 227 give 368 down).
constexpr double kPixelsPerDluX = 1.600962 * 514 / 547, kPixelsPerDluY = 1.625 * 369 / 368;

inline int GridPixels(int twips) { return twips / 15; }
// The first dialog unit at or after a place in pixels.
inline int DluX(double pixels) { return int(std::ceil(pixels / kPixelsPerDluX - 1e-9)); }
inline int DluY(double pixels) { return int(std::ceil(pixels / kPixelsPerDluY - 1e-9)); }
// Where a dialog unit lands, in pixels.
inline int PixelX(int dlu) { return int(dlu * kPixelsPerDluX); }
inline int PixelY(int dlu) { return int(dlu * kPixelsPerDluY); }

} // namespace pages::sheet
