/*
 * Turns a request's JSON into checked dia fields, all or nothing, so callers never see a partly
 * filled set.
 */
#include "backend/DiaFields.h"

#include "backend/JsonFields.h"

namespace backend {

std::optional<DiaFields> DiaFields::Read(const nlohmann::json& request)
{
    // Values are held in 64 bits but limited to 32, so adding a few of them cannot overflow.
    constexpr int64_t lo = INT32_MIN;
    constexpr int64_t hi = INT32_MAX;
    auto did = JsonFields::Text(request, "did", 256);
    auto preCheck = JsonFields::IntIn(request, "pre_check", lo, hi);
    auto useDia = JsonFields::IntIn(request, "use_dia", lo, hi);
    auto addDia = JsonFields::IntIn(request, "add_dia", lo, hi);
    auto dia = JsonFields::IntIn(request, "dia", lo, hi);
    auto dumDia = JsonFields::IntIn(request, "dum_dia", lo, hi);
    auto trace = JsonFields::Text(request, "dia_trace", MAX_TRACE_BYTES);
    // Tests whether each field was read, not its value: a 0 passes.
    if (!did || !preCheck || !useDia || !addDia || !dia || !dumDia || !trace)
        return std::nullopt;
    DiaFields f;
    f.did = std::move(*did);
    f.preCheck = *preCheck;
    f.useDia = *useDia;
    f.addDia = *addDia;
    f.clientDia = *dia;
    f.dumDia = *dumDia;
    f.diaTrace = std::move(*trace);
    return f;
}

} // namespace backend
