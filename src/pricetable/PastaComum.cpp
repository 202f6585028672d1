#include "pricetable/PastaComum.h"

#include <QStandardPaths>

QString PastaComum::Caminho() const {
    // The first location is the user's own folder; the system-wide ones follow it.
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    return locations.size() > 1 ? locations.at(1) : QStringLiteral("/etc/xdg");
}
