/*
 * Exposes the stored message; the pointer is valid only while the exception lives.
 */
#include "update/UpdateError.h"

namespace selenar {

const char* UpdateError::what() const noexcept { return message.c_str(); }

}  // namespace selenar
