/*
 * Turns an employee entry into the column and value pairs that a save writes, leaving out empty
 * optional dates and texts.
 */
#include "masterdata/EmployeeFields.h"

namespace jinlv {

FieldValues EmployeeFieldsToWrite(const EmployeeEntry& e) {
    FieldValues v{{u"ZYXM"_qs, e.name}, {u"XB"_qs, e.male}};
    if (e.birthDate.isValid()) v.append({u"CSRQ"_qs, e.birthDate});
    if (!e.department.isEmpty()) v.append({u"BMMC"_qs, e.department});
    if (!e.position.isEmpty()) v.append({u"ZW"_qs, e.position});
    // Salary and bonus always go through LeadingNumberOf. The contact, profile and photo columns
    // are always written, even when empty, so an edit can clear them.
    v.append({u"JBGZ"_qs, LeadingNumberOf(e.salary)});
    v.append({u"JJ"_qs, LeadingNumberOf(e.bonus)});
    if (e.joinedDate.isValid()) v.append({u"GYRQ"_qs, e.joinedDate});
    if (e.leftDate.isValid()) v.append({u"LKRQ"_qs, e.leftDate});
    v.append({u"YZBM"_qs, e.postalCode});
    v.append({u"LXDH"_qs, e.telephone});
    v.append({u"CHJH"_qs, e.mobile});
    v.append({u"ZZDZ"_qs, e.homeAddress});
    v.append({u"SFZH"_qs, e.identityCard});
    v.append({u"BZ"_qs, e.profile});
    v.append({u"Photo"_qs, e.photoPath});
    return v;
}

}  // namespace jinlv
