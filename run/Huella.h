// SHA-256 of files, in lower-case hex, for manifests that let a later step check what it reads.
#pragma once

#include <string>
#include <string_view>

std::string Sha256(std::string_view datos);
// Of a whole file; throws ErrorES when it cannot be read.
std::string Sha256Fichero(const std::string& ruta);
