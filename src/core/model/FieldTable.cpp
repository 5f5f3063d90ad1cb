#include "core/model/FieldTable.h"

#include "core/model/MoneyCodec.h"
#include "core/text/StoredText.h"

#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

using K = FieldKind;

constexpr FieldDef kContactFields[] = {
    {"Selected", 0, 1, K::Byte},
    {"FolderId", 8, 4, K::Integer},
    {"Name", 12, 101, K::Text},
    {"Nickname", 113, 61, K::Text},
    {"Description", 174, 61, K::Text},
    {"Currency", 235, 21, K::Text},
    {"DefCountryCode", 256, 21, K::Text},
    {"DefAreaCode", 277, 21, K::Text},
    {"DefTelephoneNumber", 298, 61, K::Text},
    {"DefEMailAddress", 359, 129, K::Text},
    {"DefURLAddress", 488, 129, K::Text},
    {"DefICQNumber", 617, 129, K::Text},
    {"DefThumbnailId", 748, 4, K::Integer},
    {"JobTitle", 752, 61, K::Text},
    {"Office", 813, 61, K::Text},
    {"Department", 874, 61, K::Text},
    {"Assistant", 935, 61, K::Text},
    {"Substitute", 996, 61, K::Text},
    {"Manager", 1057, 61, K::Text},
    {"WorkDays", 1118, 61, K::Text},
    {"WorkHours", 1179, 61, K::Text},
    {"BreakTimes", 1240, 61, K::Text},
    {"CompanyName", 1301, 101, K::Text},
    {"EmployedSince", 1408, 8, K::Date},
    {"CompanyEstablishedOn", 1416, 8, K::Date},
    {"BusinessSector", 1424, 61, K::Text},
    {"CompanyType", 1485, 61, K::Text},
    {"CompanyStockSymbol", 1546, 61, K::Text},
    {"StockListedIn", 1607, 61, K::Text},
    {"MarketValue", 1672, 10, K::Money},
    {"ChiefExecutive", 1682, 61, K::Text},
    {"Gender", 1743, 61, K::Text},
    {"MaritalStatus", 1804, 61, K::Text},
    {"SpouseName", 1865, 61, K::Text},
    {"Height", 1928, 4, K::Integer},
    {"HeightMeasure", 1932, 4, K::Integer},
    {"Weight", 1936, 4, K::Integer},
    {"WeightMeasure", 1940, 4, K::Integer},
    {"Complexion", 1944, 61, K::Text},
    {"EyeColor", 2005, 61, K::Text},
    {"DressSize", 2068, 4, K::Integer},
    {"ShoeSize", 2072, 4, K::Integer},
    {"Nationality", 2076, 61, K::Text},
    {"EthnicOrigin", 2137, 61, K::Text},
    {"LastTalkedTo", 2200, 8, K::Date},
    {"LastSeen", 2208, 8, K::Date},
    {"DateOfBirth", 2216, 8, K::Date},
    {"CityOfBirth", 2224, 61, K::Text},
    {"CountryOfBirth", 2285, 61, K::Text},
    {"Likes", 2346, 256, K::Text},
    {"DisLikes", 2602, 256, K::Text},
    {"Strengths", 2858, 256, K::Text},
    {"Weaknesses", 3114, 256, K::Text},
    {"UsualHolidayDest", 3370, 61, K::Text},
    {"ThisYearHolidayDest", 3431, 61, K::Text},
    {"HolidayContactAddress", 3492, 256, K::Text},
    {"Salary", 3752, 10, K::Money},
    {"OtherIncome", 3768, 10, K::Money},
    {"Cash", 3784, 10, K::Money},
    {"Assets", 3800, 10, K::Money},
    {"DateEntered", 3816, 8, K::Date},
    {"DateModified", 3824, 8, K::Date},
    {"NumOfHomeAddresses", 3852, 4, K::Integer},
    {"NumOfWorkAddresses", 3856, 4, K::Integer},
    {"NumOfICQNumbers", 3860, 4, K::Integer},
    {"NumOfTelNumbers", 3864, 4, K::Integer},
    {"NumOfEMailAddresses", 3868, 4, K::Integer},
    {"NumOfURLAddresses", 3872, 4, K::Integer},
    {"NumOfSpecialDates", 3876, 4, K::Integer},
    {"NumOfChildren", 3880, 4, K::Integer},
    {"NumOfRelatives", 3884, 4, K::Integer},
    {"NumOfHolidayDates", 3888, 4, K::Integer},
    {"NumOfOwnerships", 3892, 4, K::Integer},
    {"NumOfImages", 3896, 4, K::Integer},
    {"CompanyLogoFileName", 3900, 129, K::Text},
    {"NumOfNotes", 4032, 4, K::Integer},
};

constexpr FieldDef kAddressFields[] = {
    {"LabelName", 0, 61, K::Text}, {"Street1", 61, 61, K::Text},  {"Street2", 122, 61, K::Text},
    {"Street3", 183, 61, K::Text}, {"City", 244, 61, K::Text},    {"State", 305, 61, K::Text},
    {"ZipCode", 366, 61, K::Text}, {"Country", 427, 61, K::Text},
};
constexpr FieldDef kPhoneFields[] = {
    {"EntryNumber", 0, 4, K::Integer}, {"LabelName", 4, 61, K::Text},         {"CountryCode", 65, 21, K::Text},
    {"AreaCode", 86, 21, K::Text},     {"TelephoneNumber", 107, 61, K::Text},
};
constexpr FieldDef kIcqFields[] = {
    {"EntryNumber", 0, 4, K::Integer}, {"LabelName", 4, 61, K::Text}, {"Description", 65, 129, K::Text}};
constexpr FieldDef kEmailFields[] = {
    {"EntryNumber", 0, 4, K::Integer}, {"LabelName", 4, 61, K::Text}, {"EMailAddress", 65, 129, K::Text}};
constexpr FieldDef kUrlFields[] = {
    {"EntryNumber", 0, 4, K::Integer}, {"LabelName", 4, 61, K::Text}, {"URLAddress", 65, 129, K::Text}};
// In special dates the second date is unused; it is carried but has no name.
constexpr FieldDef kSpecialDateFields[] = {
    {"EntryNumber", 0, 4, K::Integer}, {"LabelName", 4, 61, K::Text}, {"Date", 72, 8, K::Date}};
constexpr FieldDef kHolidayFields[] = {{"EntryNumber", 0, 4, K::Integer},
                                       {"LabelName", 4, 61, K::Text},
                                       {"DateFrom", 72, 8, K::Date},
                                       {"DateTo", 80, 8, K::Date}};
constexpr FieldDef kFamilyFields[] = {{"EntryNumber", 0, 4, K::Integer},
                                      {"LabelName", 4, 61, K::Text},
                                      {"Name", 65, 129, K::Text},
                                      {"DateOfBirth", 200, 8, K::Date}};
constexpr FieldDef kOwnershipFields[] = {{"EntryNumber", 0, 4, K::Integer},
                                         {"LabelName", 4, 61, K::Text},
                                         {"Description", 65, 129, K::Text},
                                         {"Value", 200, 10, K::Money}};
constexpr FieldDef kImageFields[] = {{"EntryNumber", 0, 4, K::Integer}, {"FileName", 4, 129, K::Text}};

} // namespace

namespace Layouts {
const RecordLayout contactRecord{"ContactRecord", 4040, kContactFields};
const RecordLayout addressEntry{"AddressEntry", 488, kAddressFields};
const RecordLayout phoneEntry{"PhoneEntry", 168, kPhoneFields};
const RecordLayout icqEntry{"ChannelEntry", 196, kIcqFields};
const RecordLayout emailEntry{"ChannelEntry", 196, kEmailFields};
const RecordLayout urlEntry{"ChannelEntry", 196, kUrlFields};
const RecordLayout specialDateEntry{"DateEntry", 88, kSpecialDateFields};
const RecordLayout holidayEntry{"DateEntry", 88, kHolidayFields};
const RecordLayout childEntry{"FamilyEntry", 208, kFamilyFields};
const RecordLayout relativeEntry{"FamilyEntry", 208, kFamilyFields};
const RecordLayout ownershipEntry{"OwnershipEntry", 216, kOwnershipFields};
const RecordLayout imageEntry{"ImageEntry", 136, kImageFields};
} // namespace Layouts

const FieldDef* RecordLayout::find(std::string_view fieldName) const {
    // A contact's fields are looked up by name on every access: by hash there, the short entry
    // layouts one by one.
    if (fields.data() == std::data(kContactFields)) {
        static const std::unordered_map<std::string_view, const FieldDef*> index = [] {
            std::unordered_map<std::string_view, const FieldDef*> byName;
            for (const FieldDef& f : kContactFields)
                byName.emplace(f.name, &f);
            return byName;
        }();
        const auto found = index.find(fieldName);
        return found == index.end() ? nullptr : found->second;
    }
    // The first byte first: most names differ there, and their comparison costs a call.
    const char first = fieldName.empty() ? '\0' : fieldName.front();
    for (const FieldDef& f : fields)
        if (f.name.size() == fieldName.size() && !f.name.empty() && f.name.front() == first && f.name == fieldName)
            return &f;
    return nullptr;
}

const FieldDef& RecordLayout::field(std::string_view fieldName) const {
    if (const FieldDef* f = find(fieldName))
        return *f;
    std::fprintf(stderr, "unknown field %.*s in %.*s\n", int(fieldName.size()), fieldName.data(), int(name.size()),
                 name.data());
    std::abort();
}

namespace FieldAccess {

qint32 integer(const char* image, const FieldDef& f) {
    if (f.kind == FieldKind::Byte)
        return static_cast<unsigned char>(image[f.offset]);
    return qFromLittleEndian<qint32>(image + f.offset);
}

void setInteger(char* image, const FieldDef& f, qint32 value) {
    if (f.kind == FieldKind::Byte)
        image[f.offset] = static_cast<char>(value);
    else
        qToLittleEndian<qint32>(value, image + f.offset);
}

double date(const char* image, const FieldDef& f) {
    return qFromLittleEndian<double>(image + f.offset);
}

void setDate(char* image, const FieldDef& f, double value) {
    qToLittleEndian<double>(value, image + f.offset);
}

long double money(const char* image, const FieldDef& f) {
    return MoneyCodec::decode(image + f.offset);
}

void setMoney(char* image, const FieldDef& f, long double value) {
    MoneyCodec::encode(value, image + f.offset);
}

QByteArray textBytes(const char* image, const FieldDef& f) {
    const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
    return QByteArray(image + f.offset + 1, length);
}

QString text(const char* image, const FieldDef& f) {
    const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
    return StoredText::decode(image + f.offset + 1, length);
}

void setTextBytes(char* image, const FieldDef& f, const QByteArray& bytes) {
    const int length = std::min<int>(static_cast<int>(bytes.size()), f.capacity());
    image[f.offset] = static_cast<char>(length);
    std::memcpy(image + f.offset + 1, bytes.constData(), length);
    std::memset(image + f.offset + 1 + length, 0, f.capacity() - length);
}

void setText(char* image, const FieldDef& f, QStringView value) {
    const qsizetype length = StoredText::encodeInto(value, image + f.offset + 1, f.capacity());
    image[f.offset] = static_cast<char>(length);
    std::memset(image + f.offset + 1 + length, 0, f.capacity() - length);
}

} // namespace FieldAccess
