#pragma once

#include "platform/png.h"

namespace Quorvel {

using Platform::Bitmap;

Bitmap Premultiplied(Bitmap straight);
/// Averages blocks of 2 by 2; an odd side is rounded up.
Bitmap Halved(const Bitmap& source);
/// Repeats the outermost pixels once on each side, so that filtering never reaches a neighbour in the atlas.
Bitmap Padded(const Bitmap& source);
bool IsOpaque(const Bitmap& bitmap);

} // namespace Quorvel
