#pragma once

#include <QString>

namespace selenar {

// Whether `name` is a D-Bus bus name: a connection's unique name (":1.42") or a well-known one
// ("org.example.Name"), as the bus accepts them.
bool isBusName(const QString& name);

}  // namespace selenar
