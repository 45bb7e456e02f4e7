" self.fs" include
