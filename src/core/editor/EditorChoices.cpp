#include "core/editor/EditorChoices.h"

using namespace Qt::StringLiterals;

namespace EditorChoices {

const QStringList& countries() {
    static const QStringList list{
        u"Afghanistan"_s, u"Albania"_s, u"Algeria"_s, u"American Samoa"_s, u"Andorra"_s, u"Angola"_s, u"Anguilla"_s,
        u"Antarctica"_s, u"Antigua And Barbuda"_s, u"Arab Emirates"_s, u"Argentina"_s, u"Armenia"_s, u"Aruba"_s,
        u"Australia"_s, u"Austria"_s, u"Azerbaijan"_s, u"Bahamas"_s, u"Bahrain"_s, u"Bangladesh"_s, u"Barbados"_s,
        u"Belarus"_s, u"Belgium"_s, u"Belize"_s, u"Benin"_s, u"Bermuda"_s, u"Bhutan"_s, u"Bolivia"_s,
        u"Bosnia And Herzegowina"_s, u"Botswana"_s, u"Bouvet Island"_s, u"Brazil"_s,
        u"British Indian Ocean Territory"_s, u"Brunei Darussalam"_s, u"Bulgaria"_s, u"Burkina Faso"_s, u"Burundi"_s,
        u"Cambodia"_s, u"Cameroon"_s, u"Canada"_s, u"Cape Verde"_s, u"Cayman Islands"_s,
        u"Central African Republic"_s, u"Chad"_s, u"Chile"_s, u"China"_s, u"Christmas Island"_s,
        u"Cocos (Keeling) Islands"_s, u"Colombia"_s, u"Comoros"_s, u"Congo"_s, u"Cook Islands"_s, u"Costa Rica"_s,
        u"Cote D'ivoire"_s, u"Croatia"_s, u"Cuba"_s, u"Cyprus"_s, u"Czech Republic"_s, u"Denmark"_s, u"Djibouti"_s,
        u"Dominica"_s, u"Dominican Republic"_s, u"East Timor"_s, u"Ecuador"_s, u"Egypt"_s, u"El Salvador"_s,
        u"Equatorial Guinea"_s, u"Eritrea"_s, u"Estonia"_s, u"Ethiopia"_s, u"Falkland Islands"_s, u"Faroe Islands"_s,
        u"Fiji"_s, u"Finland"_s, u"France"_s, u"France Metropolitan"_s, u"French Guiana"_s, u"French Polynesia"_s,
        u"French Southern Territories"_s, u"Gabon"_s, u"Gambia"_s, u"Georgia"_s, u"Germany"_s, u"Ghana"_s,
        u"Gibraltar"_s, u"Greece"_s, u"Greenland"_s, u"Grenada"_s, u"Guadeloupe"_s, u"Guam"_s, u"Guatemala"_s,
        u"Guinea"_s, u"Guinea-Bissau"_s, u"Guyana"_s, u"Haiti"_s, u"Heard And Mc Donald Islands"_s, u"Holland"_s,
        u"Honduras"_s, u"Hong Kong"_s, u"Honk Kong"_s, u"Hungary"_s, u"Iceland"_s, u"India"_s, u"Indonesia"_s,
        u"Iran"_s, u"Iraq"_s, u"Ireland"_s, u"Israel"_s, u"Italy"_s, u"Jamaica"_s, u"Japan"_s, u"Jordan"_s,
        u"Kazakhstan"_s, u"Kenya"_s, u"Kiribati"_s, u"Korea, Democratic People's Republic Of"_s,
        u"Korea, Republic Of"_s, u"Kuala Lumpur"_s, u"Kuwait"_s, u"Kyrgyzstan"_s,
        u"Lao People's Democratic Republic"_s, u"Latvia"_s, u"Lebanon"_s, u"Lesotho"_s, u"Liberia"_s,
        u"Libyan Arab Jamahiriya"_s, u"Liechtenstein"_s, u"Lithuania"_s, u"Luxembourg"_s, u"Macau"_s, u"Macedonia"_s,
        u"Madagascar"_s, u"Malawi"_s, u"Malaysia"_s, u"Maldives"_s, u"Mali"_s, u"Malta"_s, u"Marshall Islands"_s,
        u"Martinique"_s, u"Mauritania"_s, u"Mauritius"_s, u"Mayotte"_s, u"Mexico"_s,
        u"Micronesia, Federated States Of"_s, u"Moldova, Republic Of"_s, u"Monaco"_s, u"Mongolia"_s, u"Montserrat"_s,
        u"Morocco"_s, u"Mozambique"_s, u"Myanmar"_s, u"Namibia"_s, u"Nauru"_s, u"Nepal"_s, u"Netherlands"_s,
        u"Netherlands Antilles"_s, u"New Caledonia"_s, u"New Zealand"_s, u"Nicaragua"_s, u"Niger"_s, u"Nigeria"_s,
        u"Niue"_s, u"Norfolk Island"_s, u"Northern Mariana Islands"_s, u"Norway"_s, u"Oman"_s, u"Pakistan"_s,
        u"Palau"_s, u"Palestinian Authority"_s, u"Panama"_s, u"Papua New Guinea"_s, u"Paraguay"_s, u"Peru"_s,
        u"Philippines"_s, u"Pitcairn"_s, u"Poland"_s, u"Portugal"_s, u"Puerto Rico"_s, u"Qatar"_s, u"Reunion"_s,
        u"Romania"_s, u"Russian Federation"_s, u"Rwanda"_s, u"Saint Kitts And Nevis"_s, u"Saint Lucia"_s,
        u"Saint Vincent And The Grenadines"_s, u"Samoa"_s, u"San Marino"_s, u"Sao Tome And Principe"_s,
        u"Saudi Arabia"_s, u"Senegal"_s, u"Seychelles"_s, u"Sierra Leone"_s, u"Singapore"_s,
        u"Slovakia (Slovak Republic)"_s, u"Slovenia"_s, u"Solomon Islands"_s, u"Somalia"_s, u"South Africa"_s,
        u"South Georgia"_s, u"Spain"_s, u"Sri Lanka"_s, u"St. Helena"_s, u"St. Pierre And Miquelon"_s, u"Sudan"_s,
        u"Suriname"_s, u"Svalbard And Jan Mayen Islands"_s, u"Swaziland"_s, u"Sweden"_s, u"Switzerland"_s,
        u"Syrian Arab Republic"_s, u"Taiwan, Republic Of China"_s, u"Tajikistan"_s,
        u"Tanzania, United Republic Of"_s, u"Thailand"_s, u"The Netherlands"_s, u"Togo"_s, u"Tokelau"_s, u"Tonga"_s,
        u"Trinidad And Tobago"_s, u"Tunisia"_s, u"Turkey"_s, u"Turkmenistan"_s, u"Turks And Caicos Islands"_s,
        u"Tuvalu"_s, u"Uganda"_s, u"Ukraine"_s, u"United Arab Emirates"_s, u"UK"_s, u"U.K."_s, u"United Kingdom"_s,
        u"USA"_s, u"U.S.A."_s, u"United States"_s, u"United States Minor Outlying Islands"_s, u"Uruguay"_s,
        u"Uzbekistan"_s, u"Vanuatu"_s, u"Vatican City State (Holy See)"_s, u"Venezuela"_s, u"Viet Nam"_s,
        u"Virgin Islands (British)"_s, u"Virgin Islands (U.S.)"_s, u"Wallis And Futuna Islands"_s, u"West Indies"_s,
        u"Western Sahara"_s, u"Yemen"_s, u"Yugoslavia"_s, u"Zambia"_s, u"Zimbabwe"_s};
    return list;
}

const QStringList& homeAddressLabels() {
    static const QStringList list{u"Main"_s, u"Flat"_s, u"Country house"_s, u"Cabin"_s, u"Summer home"_s, u"Other"_s};
    return list;
}

const QStringList& workAddressLabels() {
    static const QStringList list{u"Main workplace"_s, u"Head Office"_s, u"Branch"_s};
    return list;
}

const QStringList& companyTypes() {
    static const QStringList list{u"Public company"_s, u"Private large company"_s, u"Private small company"_s,
                                  u"Off-Shore company"_s};
    return list;
}

const QStringList& stockMarkets() {
    static const QStringList list{u"DJ"_s,     u"S&P500"_s,   u"NASDAQ"_s,  u"FTSE100"_s,   u"DAX"_s,       u"CAC40"_s,
                                  u"SSMI"_s,   u"MIBTel"_s,   u"Bovespa"_s, u"TSE300"_s,    u"Merval"_s,    u"Nikkei225"_s,
                                  u"Hang Seng"_s, u"Seul Comp"_s, u"Str Times"_s, u"Taiwan W"_s};
    return list;
}

} // namespace EditorChoices
