// The program's icon: a green board with dark grid lines and the four discs
// of the start position on its centre squares (white upper left and lower
// right). Fully opaque, drawn natively for each size.
#pragma once

#include <QImage>

namespace art {

inline constexpr int kWindowIconSize = 47;

QImage makeIcon(int size);

}  // namespace art
