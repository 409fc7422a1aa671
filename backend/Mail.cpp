/*
 * Adds up the dia of both reward slots, ignoring other currencies and non-positive amounts.
 */
#include "backend/Mail.h"

namespace backend {

int64_t Mail::Dia() const
{
    int64_t dia = 0;
    if (r0Token == TOKEN_DIAMOND && r0Value > 0)
        dia += r0Value;
    if (r1Token == TOKEN_DIAMOND && r1Value > 0)
        dia += r1Value;
    return dia;
}

} // namespace backend
