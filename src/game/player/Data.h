#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Run.h"
#include "game/player/DataAccessManager.h"

namespace Tarvok {

// A record that can write itself to the preference store.
class IData {
public:
    virtual ~IData() = default;
    virtual void Save() = 0;
};

// The records that have been used in this run, oldest first.
class DataManager {
public:
    static DataManager& Instance() { return Run::Get<DataManager>(); }

    std::vector<IData*> datas;
};

// The run's one record of class T, loaded on first use. Whoever changes it calls Save.
template <class T>
class Data : public IData {
public:
    static T& Instance() {
        std::unique_ptr<T>& record = Run::Get<Slot>().record;
        if (!record) record = Load();
        return *record;
    }

    // Forgets the record, so that the next use loads it again.
    static void Reset() {
        std::unique_ptr<T>& record = Run::Get<Slot>().record;
        std::erase(DataManager::Instance().datas, record.get());
        record.reset();
    }

    void Save() override {
        T& record = Instance();
        record.OnBeforeSerialize();
        DataAccessManager::SaveData(name(), record);
    }

    // The key in the preference store.
    virtual std::string_view name() const = 0;

    // A record whose document is not laid out as its memory is hides these two.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

private:
    struct Slot {
        std::unique_ptr<T> record;
    };

    static std::unique_ptr<T> Load() {
        auto record = std::make_unique<T>();
        if (!DataAccessManager::ReadStored(record->name(), *record)) record = std::make_unique<T>();
        record->OnAfterDeserialize();
        DataManager::Instance().datas.push_back(record.get());
        return record;
    }
};

}  // namespace Tarvok
