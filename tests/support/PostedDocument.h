#pragma once
// A document as the posting members take it, by form, written or unconfirmed through the member
// of its form.
#include "data/DocumentArrays.h"

enum class DocForm { Trade, Move, ProductionA, ProductionB, Order };

struct PostedDoc {
    DocForm form;
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;
};

// Posts a new document or replaces a stored one through its member (production without a
// separate array of components); the outcome is in gDBPro's status.
void writeDoc(const PostedDoc& d, bool replace);

// Unconfirms a stored document (not an order) through its member.
void unconfirmDoc(const PostedDoc& d);
