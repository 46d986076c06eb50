#pragma once
// A document as the posting members take it, by form, written or unconfirmed through the member
// of its form.
#include "data/DocumentArrays.h"

#include <QString>
#include <vector>

enum class DocForm { Trade, Move, ProductionA, ProductionB, Order };

struct PostedDoc {
    DocForm form;
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;
};

// A line of a document: the quantity as a window gives it (thousands separators allowed).
struct DocLineSpec {
    QString product;
    QString qty;
    double up;
    QString depot;
    int no = 1;
    QString typeA{};
};

// The lines of document `id` (IV_ID the id and the line number), dated `date`, amount quantity
// times price.
PS_LINE_ARR docLines(const QString& id, const std::vector<DocLineSpec>& specs,
                     const QString& date = QStringLiteral("2026-12-01"));

// Posts a new document or replaces a stored one through its member (production without a
// separate array of components); the outcome is in gDBPro's status.
void writeDoc(const PostedDoc& d, bool replace);

// Unconfirms a stored document (not an order) through its member.
void unconfirmDoc(const PostedDoc& d);
