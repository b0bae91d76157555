#pragma once

#include "ZuduComponents/session/CTag.h"
#include "platform/base/Error.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

class CAlarm;
class CCategory;
class CContact;
class CEvent;
class CFolder;
class CNote;
class CPhoneLog;
class CTask;
class CUser;

/// Shared elements in the order of adding, each under the ID that it had then.
///
/// Positions run from 1, and a key is the plain decimal text of an ID. A position or key that is not there throws an
/// Error; find() does not.
template <typename Element>
class KeyedCollection {
public:
    using Pointer = std::shared_ptr<Element>;
    using value_type = Pointer;
    using const_iterator = typename std::vector<Pointer>::const_iterator;

    /// False when the key is taken.
    bool Add(Pointer element)
    {
        if (!element)
            return false;
        Pointer& slot = mByID[idOf(*element)];
        if (slot)
            return false;
        slot = element;
        mElements.push_back(std::move(element));
        return true;
    }

    Pointer ItemByIdx(int index) const
    {
        if (index < 1 || index > Count())
            throw Error(errorNumber::outOfRange, QString("There is no item at position %1").arg(index));
        return mElements[index - 1];
    }

    Pointer ItemByKey(const QString& key) const
    {
        // -1 is how an item says that it has no category.
        if (std::is_same_v<Element, CCategory> && key == "-1")
            return nullptr;
        return storedUnder(key);
    }

    /// Null when there is none.
    Pointer find(int id) const { return mByID.value(id); }

    int Count() const { return int(mElements.size()); }
    bool empty() const { return mElements.empty(); }
    const_iterator begin() const { return mElements.begin(); }
    const_iterator end() const { return mElements.end(); }

    void Remove(int index) { erase(ItemByIdx(index)); }
    void Remove(const QString& key) { erase(storedUnder(key)); }

    void Clear()
    {
        mByID.clear();
        mElements.clear();
    }

private:
    static int idOf(const Element& element)
    {
        if constexpr (std::is_same_v<Element, CTag>)
            return element.ID;
        else
            return element.ID();
    }

    Pointer storedUnder(const QString& key) const
    {
        const int id = key.toInt();
        Pointer element = find(id);
        if (!element || key != QString::number(id))
            throw Error(errorNumber::invalidArgument, QString("There is no item with the key \"%1\"").arg(key));
        return element;
    }

    void erase(const Pointer& element)
    {
        mByID.remove(mByID.key(element));
        mElements.erase(std::ranges::find(mElements, element));
    }

    std::vector<Pointer> mElements;
    QHash<int, Pointer> mByID;
};

using CAlarms = KeyedCollection<CAlarm>;
using CCategories = KeyedCollection<CCategory>;
using CContacts = KeyedCollection<CContact>;
using CEvents = KeyedCollection<CEvent>;
using CFolders = KeyedCollection<CFolder>;
using CNotes = KeyedCollection<CNote>;
using CPhoneLogs = KeyedCollection<CPhoneLog>;
using CTags = KeyedCollection<CTag>;
using CTasks = KeyedCollection<CTask>;
using CUsers = KeyedCollection<CUser>;
