#pragma once
// The record boxes txBox(0..23) that the customer window and the quick customer dialog share,
// and the customer column each one holds.
#include "masters/CustomerRecord.h"

#include <array>
#include <utility>

namespace customer {

inline constexpr std::array<std::pair<int, int>, 24> kBoxColumns = {{
    {0, CT_CODE},     {1, CT_NAME},     {2, CT_NO},     {3, CT_CEO},    {4, CT_ST},     {5, CT_KD},
    {6, CT_ZIP},      {7, CT_ADDR1},    {8, CT_ADDR2},  {9, CT_PHONE},  {10, CT_FAX},   {11, CT_CEOPHONE},
    {12, CT_TMAN},    {13, CT_TPHONE},  {14, CT_TMAIL}, {15, CT_WEB},   {16, CT_MAIL},  {17, CT_DMZIP},
    {18, CT_DMADDR1}, {19, CT_DMADDR2}, {20, CT_CL},    {21, CT_MSG},   {22, CT_FMAN},  {23, CT_ZONE},
}};

}  // namespace customer
