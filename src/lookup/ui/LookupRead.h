#pragma once
// The look-up windows' check of a read: a failed read is shown ("자료 조회가 실패하였습니다."
// with its reason) and answers false.
#include "lookup/LookupQueries.h"
#include "platform/ui/MessageService.h"

namespace lookup {

namespace LookupQueries {

inline bool readOk(const LookupRows& rows)
{
    if (!rows.ok)
        hv::MessageService::show(failureNotice(rows));
    return rows.ok;
}

}  // namespace LookupQueries

}  // namespace lookup
