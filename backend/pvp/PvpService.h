#pragma once
// The league service behind "zaff_pvp_new": one handler per request of the
// PVP protocol, each run in the request's transaction. The opponent, the
// rating at stake and the outcome come from the server's own match and
// battle records; the client's "eid" only has to agree with them.
#include "backend/MethodRegistry.h"
#include "backend/pvp/PvpCatalogue.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace backend {

class PvpService {
public:
    // The reply methods the client dispatches on.
    static constexpr const char* ENTER = "pvp_enter";
    static constexpr const char* MATCH = "pvp_match";
    static constexpr const char* START = "pvp_start";
    static constexpr const char* END = "pvp_end";
    static constexpr const char* RECORDS = "pvp_get_result_list";
    static constexpr const char* RANKINGS = "pvp_get_ranking_list";
    static constexpr const char* TOP100 = "get_top_100";
    static constexpr const char* OLD_TOP100 = "get_old_top_100";
    static constexpr const char* FULL_TICKET = "make_full_ticket";
    // Result codes the client tests.
    static constexpr int NO_TICKET = 201;
    static constexpr int END_REFUSED = 202;
    static constexpr int NO_OPPONENT = 203;

    explicit PvpService(std::shared_ptr<const PvpCatalogue> catalogue) : m_catalogue(std::move(catalogue)) {}

    static void Register(MethodRegistry& registry, std::shared_ptr<const PvpCatalogue> catalogue);

    nlohmann::json Enter(RequestContext& ctx) const;
    nlohmann::json Match(RequestContext& ctx) const;
    nlohmann::json Start(RequestContext& ctx) const;
    nlohmann::json End(RequestContext& ctx) const;
    nlohmann::json MakeFullTicket(RequestContext& ctx) const;
    nlohmann::json Records(RequestContext& ctx) const;
    nlohmann::json Rankings(RequestContext& ctx) const;
    nlohmann::json Top100(RequestContext& ctx) const;
    nlohmann::json OldTop100(RequestContext& ctx) const;

    const PvpCatalogue& Catalogue() const { return *m_catalogue; }

private:
    std::shared_ptr<const PvpCatalogue> m_catalogue;
};

} // namespace backend
