#pragma once

#include "core/card/CardContext.h"

#include <QString>

// The value of one template key, as plain text (not yet made safe for HTML).
//
// Outside a block (inList false) the key is one of the contact's fields or a computed key
// (Currency, TotalIncome, TotalNetworth, TotalOwnerships, Age, HeightUnit, WeightUnit,
// CompanyLogoThumbName, CompanyLogoFileName). Inside a block, kind is the block's CardListKind number
// (CardListKinds::kUnknown for a name no kind has) and index the 0-based entry of the current repetition; "Currency"
// gives the currency there too, except in address blocks with entries. Keys are compared exactly, letter case included;
// any other key gives "".
QString cardFieldValue(bool inList, int kind, int index, const QString& key, const CardInputs& inputs);
