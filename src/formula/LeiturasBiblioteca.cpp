#include "formula/LeiturasBiblioteca.h"

const QString* LeiturasBiblioteca::Texto(const QString& sNome) const {
    const auto encontrado = mTextos.constFind(sNome);
    return encontrado == mTextos.cend() ? nullptr : &*encontrado;
}
