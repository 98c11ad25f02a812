/*
 * Keeps a book of people by psnId and of their card and name changes, held in memory and written
 * to a JSON store file when one is set, and uses it around fixture answers. For each request,
 * answer() may decide it from the book or return nothing to leave it to the fixtures. record()
 * notes an accepted request and saves, and apply() lays the book over a fixture answer: card
 * lists, record fields and renamed patient names. Public methods take m_mutex, and the private
 * helpers run with it already held by their callers.
 */
#include "sandbox-service/SandboxAccountBook.h"

#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <algorithm>

namespace {

// Every read of a request argument goes through ServiceValue::text, so the book compares and
// stores plain strings.
QString arg(const QJsonObject &args, const char *key)
{
    return ServiceValue::text(args.value(QLatin1String(key)));
}

// The data member is left out when empty, as in plain confirmations.
QJsonObject success(const QString &message, const QJsonObject &data = {})
{
    QJsonObject out{{QStringLiteral("code"), 0}, {QStringLiteral("messageOut"), message}};
    if (!data.isEmpty())
        out.insert(QStringLiteral("data"), data);
    return out;
}

QJsonObject refusal(const QString &message)
{
    return QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), message}};
}

} // namespace

QString SandboxAccountBook::demoCodeDigest()
{
    // Upper-case MD5 of the upper-case MD5 of "123456".
    return QStringLiteral("F59BD65F7EDAFB087A81D4DCA06C4910");
}

// Only the first profile for a psnId is taken, so it cannot overwrite a password or phone the book
// recorded later; own stays false, so the fixtures keep answering the record.
void SandboxAccountBook::know(const QString &psnId, const QJsonObject &profile)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (psnId.isEmpty() || m_people.contains(psnId))
        return;
    Person person;
    person.name = arg(profile, "name");
    person.idCard = arg(profile, "idCard");
    person.mobile = arg(profile, "mobile");
    m_people.insert(psnId, person);
}

void SandboxAccountBook::setUploadsBase(const QString &base)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_uploadsBase = base;
}

void SandboxAccountBook::setStorePath(const QString &path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_storePath = path;
    // load() runs under the same lock, so no request sees a half-loaded book; stored entries
    // replace held ones with the same psnId.
    load();
}

// Searches every person for an ID card or current mobile equal to the sign-in name; the first
// match in hash order wins, and an empty name matches no one.
QString SandboxAccountBook::psnIdOf(const QString &user) const
{
    if (user.isEmpty())
        return QString();
    for (auto it = m_people.constBegin(); it != m_people.constEnd(); ++it) {
        if (it->idCard == user || it->mobile == user)
            return it.key();
    }
    return QString();
}

std::optional<QJsonObject> SandboxAccountBook::answer(const QString &funcode, const QJsonObject &args) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const QString psnId = arg(args, "psnId");
    // Callers only pass ids taken from m_people, so the found entry exists.
    const auto known = [this](const QString &id) { return id.isEmpty() ? nullptr : &*m_people.constFind(id); };
    const Person *byPsnId = m_people.contains(psnId) ? known(psnId) : nullptr;

    // A deleted card is no card of the person's: it cannot become the default one.
    if ((funcode == QLatin1String("10020601") || funcode == QLatin1String("100208"))
        && m_changes.value(psnId).deleted.contains(arg(args, "id")))
        return refusal(QStringLiteral("该就诊卡已删除"));
    // Sign-in: a name matching no current card or mobile but a replaced phone is refused. With no
    // person, or no password the book recorded, the fixtures answer.
    if (funcode == QLatin1String("100301")) {
        const QString user = arg(args, "user");
        const QString id = psnIdOf(user);
        const Person *person = id.isEmpty() ? nullptr : known(id);
        if (!person) {
            for (const Person &other : m_people)
                if (other.formerPhones.contains(user))
                    return refusal(QStringLiteral("用户不存在"));
        }
        if (!person || person->password.isEmpty())
            return std::nullopt;
        if (arg(args, "password") != person->password)
            return refusal(QStringLiteral("密码错误"));
        return success(QStringLiteral("登录成功"), {{QStringLiteral("psnId"), id}});
    }
    // An ID card already in the book answers registerFlag "0" at once; unknown ones go to the
    // fixtures.
    if (funcode == QLatin1String("10020101")) {
        if (psnIdOf(arg(args, "idCard")).isEmpty())
            return std::nullopt;
        return success(QStringLiteral("该身份证号已注册，请直接登录"),
                       {{QStringLiteral("registerFlag"), QStringLiteral("0")}});
    }
    // Sign-up is refused when the ID card, user or phone belongs to someone; otherwise the
    // fixtures answer, and record() then adds the person.
    if (funcode == QLatin1String("10020102")) {
        if (!psnIdOf(arg(args, "idCard")).isEmpty() || !psnIdOf(arg(args, "user")).isEmpty())
            return refusal(QStringLiteral("该身份证号已注册"));
        if (!psnIdOf(arg(args, "phone")).isEmpty())
            return refusal(QStringLiteral("该手机号已注册"));
        return std::nullopt;
    }
    // The book answers phone sign-up itself, checking the code against demoCodeDigest() and
    // requiring a password.
    if (funcode == QLatin1String("100201")) {
        if (!psnIdOf(arg(args, "phone")).isEmpty())
            return refusal(QStringLiteral("该手机号已注册"));
        if (arg(args, "verifyCode") != demoCodeDigest())
            return refusal(QStringLiteral("验证码错误"));
        if (arg(args, "password").isEmpty())
            return refusal(QStringLiteral("请设置密码"));
        return success(QStringLiteral("注册成功"), {{QStringLiteral("phone"), arg(args, "phone")}});
    }
    // The reset code is only sent to the mobile the book holds for that person.
    if (funcode == QLatin1String("10021301")) {
        const QString id = psnIdOf(arg(args, "user"));
        if (id.isEmpty())
            return std::nullopt;
        if (known(id)->mobile != arg(args, "phone"))
            return refusal(QStringLiteral("身份证号与手机号码不匹配"));
        return success(QStringLiteral("验证码已发送"));
    }
    // Reset is the book's only for people with a recorded password; record() stores the new one.
    if (funcode == QLatin1String("100213")) {
        const QString id = psnIdOf(arg(args, "user"));
        const Person *person = id.isEmpty() ? nullptr : known(id);
        if (!person || person->password.isEmpty())
            return std::nullopt;
        if (arg(args, "verifyCode") != demoCodeDigest())
            return refusal(QStringLiteral("验证码错误"));
        return success(QStringLiteral("密码重置成功，请使用新密码登录"));
    }
    // Every request below needs a person the book knows by the request's psnId.
    if (!byPsnId)
        return std::nullopt;
    // Changing the password and binding a phone are checked against a password the book holds;
    // without one the fixtures decide.
    if (funcode == QLatin1String("100212") && !byPsnId->password.isEmpty()) {
        if (arg(args, "oldPassword") != byPsnId->password)
            return refusal(QStringLiteral("旧密码错误"));
        return success(QStringLiteral("密码修改成功"));
    }
    if (funcode == QLatin1String("100221") && !byPsnId->password.isEmpty()) {
        if (arg(args, "verifyCode") != demoCodeDigest())
            return refusal(QStringLiteral("验证码错误"));
        if (arg(args, "password") != byPsnId->password)
            return refusal(QStringLiteral("密码错误"));
        return success(QStringLiteral("绑定成功"));
    }
    // A person who signed up here has no fixture record, so the book builds it, with no cards and
    // no relations.
    if (funcode == QLatin1String("100203") && byPsnId->own)
        return success(QString(), ownRecord(psnId));
    if (funcode == QLatin1String("100207") && byPsnId->own)
        return success(QString(), {{QStringLiteral("cardList"), QJsonArray()}});
    return std::nullopt;
}

// For an 18-character ID card, the age is the current year in the service time zone minus the year
// at characters 6 to 9. The sex is "1" when the 17th character is odd and "2" when it is even.
// Other lengths leave both empty.
QJsonObject SandboxAccountBook::ownRecord(const QString &psnId) const
{
    const Person person = m_people.value(psnId);
    // Age and sex as an ID card of 18 characters gives them.
    QString age;
    QString sex;
    if (person.idCard.size() == 18) {
        const int year = QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs(), Clock::serviceTimeZone()).date().year();
        age = QString::number(year - person.idCard.mid(6, 4).toInt());
        sex = person.idCard.at(16).digitValue() % 2 == 1 ? QStringLiteral("1") : QStringLiteral("2");
    }
    return QJsonObject{{QStringLiteral("name"), person.name},
                       {QStringLiteral("idCard"), person.idCard},
                       {QStringLiteral("mobile"), person.mobile},
                       {QStringLiteral("age"), age},
                       {QStringLiteral("sex"), sex},
                       {QStringLiteral("picture"), QString()},
                       {QStringLiteral("userAuthFlag"), QStringLiteral("1")},
                       {QStringLiteral("cardList"), QJsonArray()},
                       {QStringLiteral("relationList"), QJsonArray()}};
}

void SandboxAccountBook::record(const QString &funcode, const QJsonObject &args, const QJsonArray &hosCardList)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Both sign-ups create a person with a fresh psnId from m_nextPsnId, counting up from 890001
    // or from the larger value load() found.
    if (funcode == QLatin1String("10020102") || funcode == QLatin1String("100201")) {
        Person person;
        person.own = true;
        person.name = arg(args, "name");
        person.idCard = arg(args, "idCard");
        person.mobile = arg(args, "phone");
        person.password = arg(args, "password");
        m_people.insert(QString::number(m_nextPsnId++), person);
        save();
        return;
    }
    // The reset finds the person by sign-in name; the book is saved even when no one matches.
    if (funcode == QLatin1String("100213")) {
        const QString id = psnIdOf(arg(args, "user"));
        if (!id.isEmpty())
            m_people[id].password = arg(args, "newPassword");
        save();
        return;
    }
    // The branches below index m_people and m_changes by psnId, creating an empty entry for an id
    // the book did not know.
    const QString psnId = arg(args, "psnId");
    if (psnId.isEmpty())
        return;
    if (funcode == QLatin1String("100212")) {
        m_people[psnId].password = arg(args, "newPassword");
    } else if (funcode == QLatin1String("100221")) {
        Person &person = m_people[psnId];
        if (!person.mobile.isEmpty() && person.mobile != arg(args, "phone"))
            person.formerPhones.append(person.mobile);
        person.mobile = arg(args, "phone");
        // The service checked this password, so it is the person's.
        person.password = arg(args, "password");
    } else if (funcode == QLatin1String("100205")) {
        Person &person = m_people[psnId];
        person.picture = QByteArray::fromBase64(arg(args, "img").toLatin1());
        // The version goes into the picture URL apply() builds, so each upload yields a new
        // address.
        ++person.pictureVersion;
    } else if (funcode == QLatin1String("100206")) {
        // The card takes its fields from the request and default names. It then searches each
        // hospital's cardList in hosCardList for an entry with the same hosId and cardType; the
        // last match supplies both names. It is added as non-default with the next id from
        // m_nextId.
        QJsonObject card;
        for (const char *key : {"psnId", "cardType", "cardNumber", "hosId", "appImei"})
            card.insert(QLatin1String(key), arg(args, key));
        card.insert(QStringLiteral("cardTypeName"), QStringLiteral("就诊卡"));
        card.insert(QStringLiteral("hosName"), QString());
        for (const QJsonValue &hospital : hosCardList) {
            for (const QJsonValue &type : hospital.toObject().value(QStringLiteral("cardList")).toArray()) {
                const QJsonObject entry = type.toObject();
                if (ServiceValue::text(entry.value(QStringLiteral("hosId")))
                        == card.value(QStringLiteral("hosId")).toString()
                    && ServiceValue::text(entry.value(QStringLiteral("cardType")))
                           == card.value(QStringLiteral("cardType")).toString()) {
                    card.insert(QStringLiteral("cardTypeName"), entry.value(QStringLiteral("cardTypeName")));
                    card.insert(QStringLiteral("hosName"), entry.value(QStringLiteral("hosName")));
                }
            }
        }
        card.insert(QStringLiteral("defaultFlag"), QStringLiteral("0"));
        card.insert(QStringLiteral("id"), QString::number(m_nextId++));
        m_changes[psnId].added.append(card);
    } else if (funcode == QLatin1String("100208")) {
        // Deletions and the default are kept as card ids, so they apply to fixture cards and added
        // ones alike.
        m_changes[psnId].deleted.insert(arg(args, "id"));
    } else if (funcode == QLatin1String("10020601")) {
        m_changes[psnId].defaultId = arg(args, "id");
    } else if (funcode == QLatin1String("100204")) {
        // The new name is kept apart from Person::name, which keeps the former name
        // withCurrentNames() maps from.
        m_changes[psnId].name = arg(args, "name");
    } else {
        // Any other code changes nothing and skips the save.
        return;
    }
    save();
}

// Merges fixture cards with added ones and drops deleted ids. If a default was chosen, every
// remaining card is flagged by it, and a stable sort moves flag "1" to the front. For fixture A
// (default) and B plus added C made default, C becomes "1" and A "0", giving C, A, B.
QJsonArray SandboxAccountBook::cardsOf(const QString &psnId, const QJsonArray &fixtureCards) const
{
    const Changes changes = m_changes.value(psnId);
    QJsonArray all = fixtureCards;
    for (const QJsonValue &value : changes.added)
        all.append(value);
    QList<QJsonObject> cards;
    for (const QJsonValue &value : all) {
        QJsonObject card = value.toObject();
        const QString id = ServiceValue::text(card.value(QStringLiteral("id")));
        if (changes.deleted.contains(id))
            continue;
        if (!changes.defaultId.isEmpty())
            card.insert(QStringLiteral("defaultFlag"),
                        id == changes.defaultId ? QStringLiteral("1") : QStringLiteral("0"));
        cards.append(card);
    }
    // The service lists the default card first.
    std::stable_sort(cards.begin(), cards.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return ServiceValue::text(a.value(QStringLiteral("defaultFlag"))) == QLatin1String("1")
               && ServiceValue::text(b.value(QStringLiteral("defaultFlag"))) != QLatin1String("1");
    });
    QJsonArray out;
    for (const QJsonObject &card : cards)
        out.append(card);
    return out;
}

QJsonObject SandboxAccountBook::apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Phone sign-up's answer gets the psnId of the person whose mobile is that phone, empty when
    // the book has none.
    if (funcode == QLatin1String("100201") && answer.value(QStringLiteral("code")).toInt(-1) == 0) {
        QJsonObject out = answer;
        QJsonObject data = answer.value(QStringLiteral("data")).toObject();
        data.insert(QStringLiteral("psnId"), psnIdOf(arg(args, "phone")));
        out.insert(QStringLiteral("data"), data);
        return out;
    }
    // Apart from the card list and the record, answers only get renamed patients.
    if (funcode != QLatin1String("100207") && funcode != QLatin1String("100203"))
        return withCurrentNames(funcode, answer);
    const QString psnId = arg(args, "psnId");
    // A psnId the book knows nothing of leaves the answer as the fixtures gave it.
    if (!m_changes.contains(psnId) && !m_people.contains(psnId))
        return answer;
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    if (data.contains(QStringLiteral("cardList")))
        data.insert(QStringLiteral("cardList"), cardsOf(psnId, data.value(QStringLiteral("cardList")).toArray()));
    if (funcode == QLatin1String("100203")) {
        const QString name = m_changes.value(psnId).name;
        if (!name.isEmpty())
            data.insert(QStringLiteral("name"), name);
        const Person person = m_people.value(psnId);
        if (!person.mobile.isEmpty())
            data.insert(QStringLiteral("mobile"), person.mobile);
        // The picture URL appears only after an upload and with an uploads base, e.g.
        // base/890001HeadImg.jpg?v=2.
        if (person.pictureVersion > 0 && !m_uploadsBase.isEmpty())
            data.insert(QStringLiteral("picture"),
                        QStringLiteral("%1/%2HeadImg.jpg?v=%3").arg(m_uploadsBase, psnId).arg(person.pictureVersion));
    }
    QJsonObject out = answer;
    out.insert(QStringLiteral("data"), data);
    return out;
}

QJsonObject SandboxAccountBook::withCurrentNames(const QString &funcode, const QJsonObject &answer) const
{
    // Where each answer names the patient: in its data, or in each entry of its list.
    static const QHash<QString, std::pair<bool, QString>> named{
        {QStringLiteral("100901"), {true, QStringLiteral("name")}},
        {QStringLiteral("100902"), {true, QStringLiteral("name")}},
        {QStringLiteral("100903"), {false, QStringLiteral("name")}},
        {QStringLiteral("101301"), {true, QStringLiteral("patName")}},
        {QStringLiteral("102102"), {false, QStringLiteral("patName")}}};
    // Failed answers and codes not in the table pass through unchanged.
    const auto where = named.constFind(funcode);
    if (where == named.constEnd() || answer.value(QStringLiteral("code")).toInt(-1) != 0)
        return answer;
    // The fixtures name their people by the names they had before a change.
    QHash<QString, QString> renamed;
    for (auto it = m_changes.constBegin(); it != m_changes.constEnd(); ++it) {
        const QString former = m_people.value(it.key()).name;
        if (!it->name.isEmpty() && !former.isEmpty())
            renamed.insert(former, it->name);
    }
    // With no renames the answer is returned without copying its data.
    if (renamed.isEmpty())
        return answer;
    const QString &key = where->second;
    const auto rename = [&renamed, &key](QJsonObject entry) {
        const QString name = ServiceValue::text(entry.value(key));
        if (renamed.contains(name))
            entry.insert(key, renamed.value(name));
        return entry;
    };
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    // A true first member means the names sit in each entry of data.list; false means in data
    // itself.
    if (where->first) {
        QJsonArray list;
        for (const QJsonValue &entry : data.value(QStringLiteral("list")).toArray())
            list.append(entry.isObject() ? QJsonValue(rename(entry.toObject())) : entry);
        data.insert(QStringLiteral("list"), list);
    } else {
        data = rename(data);
    }
    QJsonObject out = answer;
    out.insert(QStringLiteral("data"), data);
    return out;
}

QByteArray SandboxAccountBook::uploadedPicture(const QString &psnId) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_people.value(psnId).picture;
}

QJsonObject SandboxAccountBook::state() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return snapshot();
}

// Deleted ids are sorted, so the same set always writes the same text; pictures are stored as
// Base64.
QJsonObject SandboxAccountBook::snapshot() const
{
    QJsonObject people;
    for (auto it = m_people.constBegin(); it != m_people.constEnd(); ++it)
        people.insert(it.key(),
                      QJsonObject{{QStringLiteral("name"), it->name},
                                  {QStringLiteral("idCard"), it->idCard},
                                  {QStringLiteral("mobile"), it->mobile},
                                  {QStringLiteral("password"), it->password},
                                  {QStringLiteral("picture"), QString::fromLatin1(it->picture.toBase64())},
                                  {QStringLiteral("pictureVersion"), it->pictureVersion},
                                  {QStringLiteral("formerPhones"), QJsonArray::fromStringList(it->formerPhones)},
                                  {QStringLiteral("own"), it->own}});
    QJsonObject changes;
    for (auto it = m_changes.constBegin(); it != m_changes.constEnd(); ++it) {
        QStringList deleted = it->deleted.values();
        deleted.sort();
        changes.insert(it.key(), QJsonObject{{QStringLiteral("added"), it->added},
                                             {QStringLiteral("deleted"), QJsonArray::fromStringList(deleted)},
                                             {QStringLiteral("defaultId"), it->defaultId},
                                             {QStringLiteral("name"), it->name}});
    }
    return QJsonObject{{QStringLiteral("people"), people},
                       {QStringLiteral("changes"), changes},
                       {QStringLiteral("nextId"), m_nextId},
                       {QStringLiteral("nextPsnId"), m_nextPsnId}};
}

// QSaveFile writes beside the file and replaces it on commit, so a failed write leaves the
// previous store; a file that cannot be opened is skipped silently.
void SandboxAccountBook::save() const
{
    if (m_storePath.isEmpty())
        return;
    QSaveFile file(m_storePath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(snapshot()).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

// A missing, unreadable or non-object file changes nothing.
void SandboxAccountBook::load()
{
    QFile file(m_storePath);
    if (m_storePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    if (state.isEmpty())
        return;
    const QJsonObject people = state.value(QStringLiteral("people")).toObject();
    for (auto it = people.constBegin(); it != people.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        Person person;
        person.name = entry.value(QStringLiteral("name")).toString();
        person.idCard = entry.value(QStringLiteral("idCard")).toString();
        person.mobile = entry.value(QStringLiteral("mobile")).toString();
        person.password = entry.value(QStringLiteral("password")).toString();
        person.picture = QByteArray::fromBase64(entry.value(QStringLiteral("picture")).toString().toLatin1());
        person.pictureVersion = entry.value(QStringLiteral("pictureVersion")).toInt();
        for (const QJsonValue &phone : entry.value(QStringLiteral("formerPhones")).toArray())
            person.formerPhones.append(phone.toString());
        person.own = entry.value(QStringLiteral("own")).toBool();
        m_people.insert(it.key(), person);
    }
    const QJsonObject changes = state.value(QStringLiteral("changes")).toObject();
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        Changes change;
        change.added = entry.value(QStringLiteral("added")).toArray();
        for (const QJsonValue &id : entry.value(QStringLiteral("deleted")).toArray())
            change.deleted.insert(id.toString());
        change.defaultId = entry.value(QStringLiteral("defaultId")).toString();
        change.name = entry.value(QStringLiteral("name")).toString();
        m_changes.insert(it.key(), change);
    }
    // The counters keep the larger of the held and the stored value, so a missing key, read as 0,
    // changes nothing and new ids do not repeat stored ones.
    m_nextId = std::max(m_nextId, state.value(QStringLiteral("nextId")).toInt());
    m_nextPsnId = std::max(m_nextPsnId, state.value(QStringLiteral("nextPsnId")).toInt());
}
