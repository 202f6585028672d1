#pragma once
// The customer's logo of the print headers: the picture "logo.png" in the configuration folder
// (the folder of the configuration file) when there is one that can be read, otherwise a neutral
// placeholder of 114 x 114 pixels.
#include <QPixmap>

namespace windows {

inline constexpr int kLadoLogotipo = 114;

QPixmap LogotipoCliente();

}  // namespace windows
