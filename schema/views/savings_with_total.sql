-- Savings goals with the sum of their records (deposits positive, withdrawals negative).
CREATE VIEW savings_with_total AS
SELECT s.*, COALESCE((SELECT sum(i.amount) FROM input i WHERE i.savings_id = s.id), 0) AS total_amount
FROM savings s;
