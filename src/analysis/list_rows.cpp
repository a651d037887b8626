#include "analysis/list_rows.h"

namespace plotvik {

RowTextsResult listRowTexts(const RowTextsRequest& request)
{
    (void)request;
    return {};
}

} // namespace plotvik
